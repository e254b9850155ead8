#include "assets/util/extensions.hpp"

#include "assets/settings/addressable_log.hpp"
#include "assets/settings/constants.hpp"
#include "engine/platform/http.hpp"

namespace ORVIK::Addressable::Extensions {

std::string ToURL(const std::string& path) {
    if (path.find("://") != std::string::npos) return path;
    if (!path.empty()) return engine::FileUrl(FormatPath(path));
    Logger::Error("不存在这个文件路径{}", path);
    return std::string(Constants::FILE_URL_PREFIX);
}

std::string GetAssetPath(std::string_view fullPath) {
    const std::string root = (engine::AppFolders().readOnly / "..").lexically_normal();
    const std::string path = FormatPath(fullPath);
    return path.starts_with(root) ? path.substr(root.size()) : "";
}

std::string_view GetFileNameWithoutExtension(std::string_view path) {
    const std::string_view name = path.substr(path.rfind(Constants::FORWARD_SLASH) + 1);
    return name.substr(0, name.find(Constants::DOT));
}

}  // namespace ORVIK::Addressable::Extensions
