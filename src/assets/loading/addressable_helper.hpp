#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "assets/catalogue/main_manifest.hpp"
#include "assets/loading/callbacks.hpp"
#include "assets/settings/addressable_log.hpp"
#include "assets/settings/constants.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scenes.hpp"

/// The front of the asset library: the game gets every asset and scene of a bundle here, by the manifest that the
/// launch has chosen. Names and paths may be in any case.
namespace ORVIK::Addressable::AddressableHelper {

/// The running manifest and the package's; null before the launch has read them.
std::shared_ptr<const Addressable::MainManifest> MainManifest();
std::shared_ptr<const Addressable::MainManifest> PackMainManifest();
bool IsUsingAssetBundle();

/// The lower-case path from "assets/": "UI/Coin" gets the settings' prefix, and a reference "&guid&path" loses its id.
std::string FixAssetPath(std::string_view assetPath);
/// A path names one asset, so the type doesn't narrow the answer.
template <class T>
bool ContainsAsset(std::string_view assetPath);
bool ContainsScene(std::string_view sceneName);
bool ContainsManifest(std::string_view manifestName);

/// Where bundles aren't in use, these three succeed and give no group.
std::optional<GroupPair> TryGetManifestByName(std::string_view manifestName);
std::optional<const GroupManifest*> TryGetManifestByAsset(std::string_view assetPath);
std::optional<const GroupManifest*> TryGetManifestBySceneName(std::string_view sceneName);

bool IsAssetBundleOrItsDependenciesNeedRequest(std::string_view assetBundleName);
bool IsDependenciesNeedRequest(const GroupManifest& manifest);

/// Loads at once, from a group that is on the device: `ConfirmAssetBundle` sees to that. The extension may be left
/// out. An unknown path and a bundle that is missing or damaged are logged; they and an asset of another type give
/// null.
template <class T>
std::shared_ptr<T> LoadAssetAtPath(std::string_view assetPath, std::string_view subAssetName = {}) {
    const auto manifest = MainManifest();
    return manifest ? manifest->LoadAssetAtPath<T>(FixAssetPath(assetPath), Constants::ActivatedVariant(), subAssetName)
                    : nullptr;
}

/// From the built-in store. Null when it has none, which is logged.
template <class T>
std::shared_ptr<T> LoadFromResources(std::string_view relativeResourcePath) {
    std::shared_ptr<T> asset = engine::Resources().Load<T>(relativeResourcePath);
    if (!asset) Logger::Error("从Resources加载资源{}失败", relativeResourcePath);
    return asset;
}

/// The name's assets and scenes groups, as far as they exist and load.
std::vector<std::shared_ptr<engine::AssetBundle>> LoadAssetBundle(std::string_view assetBundleName);
/// Its bundle forgets it and stays loaded; who holds the asset keeps it.
void UnloadAssetFromAssetBundle(const engine::Asset* asset);

/// Brings the scene's group to the device and loads it. A scene that the manifest doesn't list is looked for in the
/// built-in store, and is `FileLost` when it isn't there. Without a manifest these two end without a report.
engine::Routine WaitUtilSceneIsReady(std::string sceneName, FinishedCallback onFinished,
                                     ProgressCallback onProgress = {});
/// Then loads the scene. `onError` is also called on success, with `None`.
engine::Routine LoadSceneAsync(std::string sceneName, FinishedCallback onError, engine::LoadSceneMode loadSceneMode,
                               ProgressCallback onProgress = {});

/// Brings the groups and their dependencies to the device, from the package or a server. Unknown names are passed over;
/// when all are, the result is `FileLost`. Without a manifest these end without a report.
engine::Routine ConfirmAssetBundles(std::vector<std::string> assetBundleNames, FinishedCallback onFinished,
                                    ProgressCallback onProgress = {});
engine::Routine ConfirmAssetBundle(std::string assetBundleName, FinishedCallback onFinished,
                                   ProgressCallback onProgress = {});
engine::Routine ConfirmAssetBundles(bool allowDownload, std::vector<GroupManifest> manifests,
                                    FinishedCallback onFinished, ProgressCallback onProgress = {});

/// Such as "1.50kb/s"; empty while nothing downloads.
std::string GetDownloadSpeed();
std::string GetPackResourceVersion();
std::string GetLastValidResourceVersion();

using TrackedValue = std::variant<std::int64_t, std::string>;

/// Whether that many bytes may be written; the launch controller sets it. Without it, they may.
extern std::function<bool(std::int64_t byteCount)> requireSpace;
/// The analytics tracker, which nothing sets in this game.
extern std::function<void(std::string_view eventName, const std::vector<TrackedValue>& values)> track;

bool RequireSpace(std::int64_t byteCount);
void Track(EHotUpdateAction action);
void Track(EHotUpdateAction action, std::string fileName, std::string failedReason, std::int64_t downloadedByteCount);

template <class T>
bool ContainsAsset(std::string_view assetPath) {
    const auto manifest = MainManifest();
    return manifest && manifest->ContainsAssetPath(Constants::ActivatedVariant(), FixAssetPath(assetPath));
}

}  // namespace ORVIK::Addressable::AddressableHelper
