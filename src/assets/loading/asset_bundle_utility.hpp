#pragma once

#include <memory>
#include <span>
#include <vector>

#include "assets/catalogue/main_manifest.hpp"
#include "engine/resources/asset_bundle.hpp"

namespace ORVIK::Addressable {

/// A bundle that is open, with the CRC-32 that it was checked against.
struct AssetBundleInfo {
    std::shared_ptr<engine::AssetBundle> assetBundle;
    std::uint32_t crc = 0;
};

/// Loads bundles from the persistent folder, and keeps each by its name until a manifest asks for another CRC.
namespace AssetBundleUtility {

using Bundle = std::shared_ptr<engine::AssetBundle>;

/// Creates the folder on the way.
engine::Path GetSavePath(const GroupManifest& manifest);
/// The same; the path doesn't depend on the manifest.
inline engine::Path GetSavePath(const MainManifest& /*mainManifest*/, const GroupManifest& manifest) {
    return GetSavePath(manifest);
}

/// Null when none is loaded under that name.
const AssetBundleInfo* TryGetInfoByNameInMemory(std::string_view name);
bool IsValidInMemory(const GroupManifest& manifest);
/// An earlier one of that name stays.
void AddToMemory(const Bundle& bundle, std::uint32_t crc);
/// Unloads the group's bundle, `info`, and those of its dependencies that are stale. Assets taken from them stay alive.
void RemoveInvalidFromMemory(const MainManifest& mainManifest, const GroupManifest& manifest,
                             const AssetBundleInfo& info);

/// Neither loaded nor on the disk, or on the disk but found damaged.
bool IsNeedRequest(const GroupManifest& manifest);
/// Its file has been written anew, and is no longer known to be damaged.
void OnFileReplaced(const GroupManifest& manifest);
/// And not in the package either.
bool IsNeedDownload(const MainManifest& packMainManifest, const GroupManifest& manifest);

/// Each group once, after its direct dependencies unless it came earlier as a dependency itself.
std::vector<const GroupManifest*> GetManifestsWithDependencies(const MainManifest& mainManifest,
                                                               std::span<const GroupManifest> manifests);

/// The loads give null on failure. A dependency that fails doesn't stop the group's own load.
Bundle LoadWithDependencies(const MainManifest& mainManifest, const GroupManifest& targetManifest);
Bundle Load(const MainManifest& mainManifest, const GroupManifest& manifest);
Bundle LoadFromMemory(const MainManifest& mainManifest, const GroupManifest& manifest);
/// A damaged file, or one that fails its CRC, is deleted, so that the next request fetches it again; it is fetched
/// again also when it can't be deleted. A file that can't be read for now, such as when too many files are open, is
/// kept.
Bundle LoadFromPersistentData(const MainManifest& mainManifest, const GroupManifest& manifest);

/// No platform that the game runs on loads straight from the package.
inline Bundle LoadFromStreamingAssetsInIOS(const MainManifest&, const GroupManifest&) {
    return nullptr;
}

}  // namespace AssetBundleUtility
}  // namespace ORVIK::Addressable
