#include "sound/model/util/sound_strings.hpp"

#include <cctype>

namespace OVLibrarySound {

std::string StringExtension::ToAssetsPath(const engine::Path& path) {
    const std::string full = std::filesystem::absolute(path).lexically_normal();
    const std::string root = std::filesystem::absolute(engine::AppFolders().readOnly).lexically_normal();
    return "Assets" + engine::ReplaceAll(full.substr(std::min(root.size(), full.size())), "\\", "/");
}

std::string StringExtension::Format(std::string_view s) {
    return engine::ReplaceAll(engine::ReplaceAll(s, "\\", "/"), "//", "/");
}

std::string StringExtension::FormatSearchStr(std::string_view s) {
    const auto isOfWord = [](unsigned char byte) { return byte >= 0x80 || byte == '_' || std::isalnum(byte); };
    return std::string(std::ranges::all_of(s, isOfWord) ? s : "");
}

bool StringExtension::ContainsStr(std::string_view s, std::string_view filter) {
    return engine::ToLower(s).find(engine::ToLower(filter)) != std::string::npos;
}

}  // namespace OVLibrarySound
