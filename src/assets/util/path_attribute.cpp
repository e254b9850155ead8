#include "assets/util/path_attribute.hpp"

#include <algorithm>

#include "assets/settings/constants.hpp"
#include "engine/core/guid.hpp"
#include "engine/core/log.hpp"

namespace PathAttribute {

namespace Constants = ORVIK::Addressable::Constants;

namespace {

/// The hexadecimal groups form, "{0x00000000,0x0000,0x0000,{0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00}}", in which each
/// number may also have fewer digits.
bool IsHexGroupsGuid(std::string_view text) {
    const auto take = [&text](std::string_view expected) {
        if (!text.starts_with(expected)) return false;
        text.remove_prefix(expected.size());
        return true;
    };
    const auto number = [&](std::size_t maxDigits) {
        if (!take("0x") && !take("0X")) return false;
        const std::size_t digits = std::min(text.find_first_not_of("0123456789abcdefABCDEF"), text.size());
        text.remove_prefix(digits);
        return digits > 0 && digits <= maxDigits;
    };
    if (!take("{") || !number(8) || !take(",") || !number(4) || !take(",") || !number(4) || !take(",{")) return false;
    for (int i = 0; i < 8; ++i) {
        if ((i > 0 && !take(",")) || !number(2)) return false;
    }
    return text == "}}";
}

bool IsGuid(std::string_view text) {
    return engine::Guid::Parse(text).has_value() || IsHexGroupsGuid(text);
}

/// Empty without settings.
std::string SettingsPrefix() {
    const ORVIK::Addressable::AddressableSettings* settings = Constants::Setting();
    return settings ? settings->prefixPath : "";
}

}  // namespace

PathToObjectAttribute::PathToObjectAttribute() : PathToObjectAttribute(SettingsPrefix()) {}

PathToObjectAttribute::PathToObjectAttribute(std::string prefix) : prefixStr(std::move(prefix)) {
    PathAttributeTools::VerifyPrefixStr(prefixStr);
}

namespace PathAttributeTools {

bool VerifyPrefixStr(std::string& prefixStr) {
    if (!IsAssetPath(prefixStr)) return prefixStr.empty();
    if (!prefixStr.ends_with('/')) prefixStr += '/';
    return true;
}

bool SplitContent(const std::string& contentStr, std::string& guid, std::string& path, std::string_view /*prefixStr*/) {
    constexpr std::size_t Digits = 32;
    if (contentStr.empty()) {
        guid = path = "";
        return false;
    }
    if (contentStr.size() > Digits + 2 && contentStr[0] == m_Separator && contentStr[Digits + 1] == m_Separator &&
        contentStr.find_first_not_of("0123456789abcdefABCDEF", 1) == Digits + 1) {
        guid = contentStr.substr(1, Digits);
        path = contentStr.substr(Digits + 2);
        return true;
    }
    if (IsGuid(contentStr) || !IsAssetFilePath(contentStr)) {
        guid = contentStr;
        return IsGuid(contentStr);
    }
    path = contentStr;
    return true;
}

std::shared_ptr<engine::Asset> RefreshContent(std::string& contentStr, PathState& pathState, std::string prefixStr) {
    std::string guid;
    std::string path;
    if (!VerifyPrefixStr(prefixStr)) {
        pathState = PathState::PrefixError;
    } else if (contentStr.empty()) {
        pathState = PathState::ContentEmpty;
    } else if (!SplitContent(contentStr, guid, path, prefixStr)) {
        pathState = guid.empty() ? PathState::ContentEmpty : PathState::ContentError;
    }
    return nullptr;
}

std::string CombineGUIDPath(std::string_view guid, std::string_view path) {
    return fmt::format("{0}{1}{0}{2}", m_Separator, guid, path);
}

std::string_view GetBehaviourName(std::string_view name) {
    return name.substr(name.rfind('.') + 1);
}

std::string GetPathByPrefix(std::string_view path, std::string_view prefixStr) {
    return std::string(prefixStr).append(path);
}

std::string_view GetPathWithoutPrefix(std::string_view path, std::string_view prefixStr) {
    if (path.starts_with(prefixStr)) return path.substr(prefixStr.size());
    engine::LogWarning(fmt::format("路径分离错误:{} | {}", path, prefixStr));
    return path;
}

bool IsAssetPath(std::string_view assetPath, std::string_view prefixStr) {
    return GetPathByPrefix(assetPath, prefixStr).starts_with(Constants::UPPER_ASSET_PATH_START);
}

bool IsAssetFilePath(std::string_view assetPath) {
    return assetPath.find('.') != std::string_view::npos;
}

std::string GetObjFullPath(const engine::SceneObject* object) {
    return object ? object->FullPath() : "";
}

}  // namespace PathAttributeTools
}  // namespace PathAttribute
