#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/asset.hpp"
#include "engine/scene/scene_object.hpp"

/// References of the form "&guid&path", which a field may hold in place of a bare path.
namespace PathAttribute {

/// From `NoMatchAndGUIDToPath` to `GUIDOrPathInvalid` they need an asset database, which the game hasn't got.
enum class PathState {
    Normal,
    ContentEmpty,
    ContentError,
    NoMatchAndGUIDToPath,
    NoMatchAndPathToGUID,
    OnlyPathAndContentError,
    OnlyPathAndContentInvalid,
    OnlyPathAndContentValid,
    OnlyGUIDAndContentInvalid,
    OnlyGUIDAndContentValid,
    GUIDAndPathInvalid,
    GUIDOrPathInvalid,
    PrefixError,
};

/// Names the folder that the paths of a field start from.
struct PathToObjectAttribute {
    /// The settings' prefix.
    PathToObjectAttribute();
    explicit PathToObjectAttribute(std::string prefix);

    std::string prefixStr;
};

namespace PathAttributeTools {

/// Stands before the GUID and between it and the path.
inline constexpr char m_Separator = '&';

/// Valid when empty or below "Assets/"; the latter then gets its closing slash.
bool VerifyPrefixStr(std::string& prefixStr);
/// Takes a reference, a GUID or a path with a dot; what the content doesn't give keeps its value. Any other text is
/// invalid, and counts as the GUID.
bool SplitContent(const std::string& contentStr, std::string& guid, std::string& path, std::string_view prefixStr);
/// Sets the state to what is wrong with the prefix or the content, as far as the game can tell, and leaves it as it
/// was when they are well-formed. The game has no asset to give for it.
std::shared_ptr<engine::Asset> RefreshContent(std::string& contentStr, PathState& pathState, std::string prefixStr);

/// The game has no database of GUIDs to look in.
inline std::shared_ptr<engine::Asset> TryParse(std::string& /*guid*/, std::string& /*path*/, PathState& /*pathState*/,
                                               std::string_view /*prefixStr*/) {
    return nullptr;
}

std::string CombineGUIDPath(std::string_view guid, std::string_view path);
/// What follows the last dot.
std::string_view GetBehaviourName(std::string_view name);
std::string GetPathByPrefix(std::string_view path, std::string_view prefixStr);
/// A path that lacks the prefix comes back with a warning.
std::string_view GetPathWithoutPrefix(std::string_view path, std::string_view prefixStr);
bool IsAssetPath(std::string_view assetPath, std::string_view prefixStr = {});
bool IsAssetFilePath(std::string_view assetPath);
std::string GetObjFullPath(const engine::SceneObject* object);

}  // namespace PathAttributeTools
}  // namespace PathAttribute
