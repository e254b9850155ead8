#include "assets/loading/addressable_helper.hpp"

#include <algorithm>

#include "assets/launch/launch_system.hpp"
#include "assets/loading/asset_bundle_utility.hpp"
#include "assets/pipeline/addressable_system.hpp"
#include "assets/settings/constants.hpp"
#include "assets/util/extensions.hpp"
#include "engine/core/enum_name.hpp"
#include "engine/core/global.hpp"
#include "engine/scene/application.hpp"

namespace ORVIK::Addressable::AddressableHelper {
namespace {

using engine::ToLower;

/// "&", 32 digits and "&".
constexpr std::size_t ReferenceIdLength = 34;

bool StartsAtRoot(std::string_view path) {
    return path.starts_with(Constants::UPPER_ASSET_PATH_START) || path.starts_with(Constants::LOWER_ASSET_PATH_START);
}

void Report(const FinishedCallback& onFinished, EErrorCode code) {
    if (onFinished) onFinished(code);
}

std::vector<const GroupManifest*> GroupsNamed(std::string_view name) {
    const GroupPair pair = TryGetManifestByName(name).value_or(GroupPair());
    std::vector groups = {pair.assets, pair.scenes};
    std::erase(groups, nullptr);
    return groups;
}

template <class Find>
auto LookUp(const Find& find) {
    using Found = std::invoke_result_t<Find, const Addressable::MainManifest&>;
    if (!IsUsingAssetBundle()) return std::optional(Found());
    const Found found = MainManifest() ? find(*MainManifest()) : Found();
    return found ? std::optional(found) : std::nullopt;
}

}  // namespace

std::shared_ptr<const Addressable::MainManifest> MainManifest() {
    const auto launch = LaunchSystem::Instance();
    return launch ? launch->CurMainManifest() : nullptr;
}

std::shared_ptr<const Addressable::MainManifest> PackMainManifest() {
    const auto launch = LaunchSystem::Instance();
    return launch ? launch->PackMainManifest() : nullptr;
}

bool IsUsingAssetBundle() {
    return Constants::Mode() != EMode::Development;
}

std::string FixAssetPath(std::string_view assetPath) {
    if (assetPath.size() > ReferenceIdLength && assetPath.starts_with('&')) {
        const std::string_view path = assetPath.substr(ReferenceIdLength);
        return ToLower(StartsAtRoot(path) ? path : assetPath);
    }
    return ToLower(StartsAtRoot(assetPath) ? assetPath : fmt::format("{}/{}", Constants::PrefixPath(), assetPath));
}

bool ContainsScene(std::string_view sceneName) {
    const auto manifest = MainManifest();
    return manifest && manifest->ContainsSceneName(Constants::ActivatedVariant(), ToLower(sceneName));
}

bool ContainsManifest(std::string_view manifestName) {
    if (!IsUsingAssetBundle()) return true;
    const auto manifest = MainManifest();
    if (!manifest) return false;
    const std::string name = ToLower(manifestName);
    return manifest->ContainsManifest(name) ||
           manifest->ContainsManifest(name + std::string(Constants::ASSET_ASSETBUNDLE_NAME_SUFFIX)) ||
           manifest->ContainsManifest(name + std::string(Constants::SCENE_ASSETBUNDLE_NAME_SUFFIX));
}

std::optional<GroupPair> TryGetManifestByName(std::string_view manifestName) {
    return LookUp([&](const auto& manifest) { return manifest.TryGetManifestsByName(ToLower(manifestName)); });
}

std::optional<const GroupManifest*> TryGetManifestByAsset(std::string_view assetPath) {
    return LookUp([&](const auto& manifest) {
        return manifest.TryGetManifestByAssetPathAndVariant(FixAssetPath(assetPath), Constants::ActivatedVariant());
    });
}

std::optional<const GroupManifest*> TryGetManifestBySceneName(std::string_view sceneName) {
    return LookUp([&](const auto& manifest) {
        return manifest.TryGetManifestBySceneNameAndVariant(ToLower(sceneName), Constants::ActivatedVariant());
    });
}

bool IsAssetBundleOrItsDependenciesNeedRequest(std::string_view assetBundleName) {
    return std::ranges::any_of(GroupsNamed(assetBundleName), [](const GroupManifest* group) {
        return AssetBundleUtility::IsNeedRequest(*group) || IsDependenciesNeedRequest(*group);
    });
}

bool IsDependenciesNeedRequest(const GroupManifest& manifest) {
    const auto main = MainManifest();
    return main && std::ranges::any_of(manifest.dependencies, [&](const std::string& name) {
               const GroupManifest* dependency = main->TryGetManifestByName(name);
               return dependency && AssetBundleUtility::IsNeedRequest(*dependency);
           });
}

std::vector<std::shared_ptr<engine::AssetBundle>> LoadAssetBundle(std::string_view assetBundleName) {
    std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
    for (const GroupManifest* group : GroupsNamed(assetBundleName)) {
        if (auto bundle = AssetBundleUtility::LoadWithDependencies(*MainManifest(), *group)) bundles.push_back(bundle);
    }
    return bundles;
}

void UnloadAssetFromAssetBundle(const engine::Asset* asset) {
    if (asset) engine::Resources().Release(*asset);
}

engine::Routine WaitUtilSceneIsReady(std::string sceneName, FinishedCallback onFinished, ProgressCallback onProgress) {
    if (const auto manifest = MainManifest()) {
        co_await manifest->WaitUtilSceneIsReady(std::move(sceneName), Constants::ActivatedVariant(),
                                                std::move(onFinished), std::move(onProgress));
    }
}

engine::Routine LoadSceneAsync(std::string sceneName, FinishedCallback onError, engine::LoadSceneMode loadSceneMode,
                               ProgressCallback onProgress) {
    if (const auto manifest = MainManifest()) {
        co_await manifest->LoadSceneAsync(std::move(sceneName), Constants::ActivatedVariant(), loadSceneMode,
                                          std::move(onError), std::move(onProgress));
    }
}

engine::Routine ConfirmAssetBundles(std::vector<std::string> assetBundleNames, FinishedCallback onFinished,
                                    ProgressCallback onProgress) {
    if (!IsUsingAssetBundle()) co_return Report(onFinished, EErrorCode::None);
    if (!MainManifest()) co_return;
    if (assetBundleNames.empty()) co_return Report(onFinished, EErrorCode::None);

    std::vector<GroupManifest> groups;
    for (const std::string& name : assetBundleNames) {
        for (const GroupManifest* group : GroupsNamed(name)) Extensions::AddIfNotExist(groups, *group);
    }
    if (groups.empty()) {
        Logger::Write(engine::App().IsDevelopment() ? engine::LogLevel::Error : engine::LogLevel::Warning,
                      "创建加载多个AB包任务失败，请检查是否存在这些AB包：{}，", fmt::join(assetBundleNames, "，"));
        co_return Report(onFinished, EErrorCode::FileLost);
    }
    co_await ConfirmAssetBundles(true, groups, onFinished, onProgress);
}

engine::Routine ConfirmAssetBundle(std::string assetBundleName, FinishedCallback onFinished,
                                   ProgressCallback onProgress) {
    return ConfirmAssetBundles(std::vector{std::move(assetBundleName)}, std::move(onFinished), std::move(onProgress));
}

engine::Routine ConfirmAssetBundles(bool allowDownload, std::vector<GroupManifest> manifests,
                                    FinishedCallback onFinished, ProgressCallback onProgress) {
    if (manifests.empty()) {
        if (onProgress) onProgress("", 1, 1);
        co_return Report(onFinished, EErrorCode::None);
    }
    const auto manifest = MainManifest();
    if (!manifest) co_return;

    const auto batch = AddressableSystem::Instance()->CreateAssetBundlesRequest(allowDownload, *manifest, manifests);
    while (true) {
        if (onProgress) onProgress("", batch->LoadedByteCount(), batch->TotalByteCount());
        if (batch->IsComplete()) break;
        co_await engine::NextFrame();
    }
    Report(onFinished, batch->ErrorCode());
}

std::string GetDownloadSpeed() {
    return IsUsingAssetBundle() ? AddressableSystem::Instance()->GetDownloadSpeedStr() : "";
}

std::string GetPackResourceVersion() {
    // A game without settings names no packed version: its launch has failed, and what it reports still asks.
    const AddressableSettings* settings = Constants::Setting();
    return settings ? settings->lastEditorBuildVersion : "";
}

std::string GetLastValidResourceVersion() {
    const std::string version = Constants::LastValidResourceVersion();
    return version.empty() ? GetPackResourceVersion() : version;
}

std::function<bool(std::int64_t byteCount)> requireSpace;
std::function<void(std::string_view eventName, const std::vector<TrackedValue>& values)> track;
[[maybe_unused]] const bool hooksReset = engine::ResetsWithGlobals(requireSpace) && engine::ResetsWithGlobals(track);

bool RequireSpace(std::int64_t byteCount) {
    return !requireSpace || requireSpace(byteCount);
}

void Track(EHotUpdateAction action) {
    if (track) track(Constants::EVENT_NAME, {static_cast<std::int64_t>(action)});
}

void Track(EHotUpdateAction action, std::string fileName, std::string failedReason, std::int64_t downloadedByteCount) {
    if (!track) return;
    track(Constants::EVENT_NAME,
          {static_cast<std::int64_t>(action), std::move(fileName), std::move(failedReason), downloadedByteCount});
}

}  // namespace ORVIK::Addressable::AddressableHelper

namespace ORVIK::Addressable {

using AddressableHelper::Report;

std::shared_ptr<engine::Asset> MainManifest::LoadAsset(std::string_view assetPath, std::uint32_t variant) const {
    const auto value = TryGetValueByAssetPathAndVariant(assetPath, variant);
    if (!value) {
        Logger::Error("资源清单文件中找不到{}变体组下的这个资源 {}, 请检查路径是否正确", variant, assetPath);
        return nullptr;
    }
    return LoadAsset(*value->manifest, value->assetPath);
}

std::shared_ptr<engine::Asset> MainManifest::LoadAsset(const GroupManifest& manifest,
                                                       std::string_view assetPath) const {
    if (AssetBundleUtility::IsNeedRequest(manifest)) {
        Logger::Error("AB包{}无法同步加载，不能加载资源", manifest.name);
        return nullptr;
    }
    const auto bundle = AssetBundleUtility::LoadWithDependencies(*this, manifest);
    if (!bundle) Logger::Error("同步加载AB包{}失败，不能加载资源", manifest.name);
    return bundle ? bundle->Load(assetPath) : nullptr;
}

engine::Routine MainManifest::WaitUtilSceneIsReady(std::string sceneName, std::uint32_t variant,
                                                   FinishedCallback onFinished, ProgressCallback onProgress) const {
    if (!AddressableHelper::IsUsingAssetBundle()) co_return Report(onFinished, EErrorCode::None);

    sceneName = engine::ToLower(sceneName);
    const GroupManifest* group = TryGetManifestBySceneNameAndVariant(sceneName, variant);
    if (!group) {
        Logger::Error("没有在资源清单文件中找到场景资源{}", sceneName);
        co_return Report(onFinished,
                         engine::Resources().FindScene(sceneName) ? EErrorCode::None : EErrorCode::FileLost);
    }

    EErrorCode error = EErrorCode::None;
    const FinishedCallback keepError = [&error](EErrorCode code) { error = code; };
    co_await AddressableHelper::ConfirmAssetBundle(group->name, keepError, onProgress);
    if (error == EErrorCode::None && !AssetBundleUtility::LoadWithDependencies(*this, *group)) {
        error = EErrorCode::FileCorrupt;
    }
    if (error == EErrorCode::None) {
        Logger::Info("场景{}及其相关AB包准备就绪", sceneName);
    } else {
        Logger::Error("请求场景{}的AB包{}失败，错误为{}", sceneName, group->name, engine::EnumName(error));
    }
    Report(onFinished, error);
}

engine::Routine MainManifest::LoadSceneAsync(std::string sceneName, std::uint32_t variant,
                                             engine::LoadSceneMode loadSceneMode, FinishedCallback onFinished,
                                             ProgressCallback onProgress) const {
    if (!AddressableHelper::IsUsingAssetBundle()) co_return Report(onFinished, EErrorCode::None);

    EErrorCode error = EErrorCode::None;
    const FinishedCallback keepError = [&error](EErrorCode code) { error = code; };
    co_await WaitUtilSceneIsReady(sceneName, variant, keepError, onProgress);
    if (error != EErrorCode::None) co_return Report(onFinished, error);

    Logger::Info("开始加载场景{}", sceneName);
    try {
        const auto scene = engine::Resources().FindScene(sceneName);
        if (!scene) throw engine::FormatError("its bundle doesn't hold it");
        co_await engine::Scenes().LoadAsync(scene, loadSceneMode);
    } catch (const std::runtime_error& failure) {
        Logger::Error("can't load the scene {}: {}", sceneName, failure.what());
        error = EErrorCode::FileCorrupt;
    }
    Report(onFinished, error);
}

}  // namespace ORVIK::Addressable
