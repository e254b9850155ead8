#include "assets/launch/launch_system.hpp"

#include <algorithm>

#include "assets/launch/update_queries.hpp"
#include "assets/loading/addressable_helper.hpp"
#include "assets/pipeline/main_manifest_request.hpp"
#include "assets/settings/constants.hpp"
#include "base/io/disk_utility.hpp"
#include "base/io/io_error.hpp"
#include "engine/core/enum_name.hpp"
#include "engine/scene/application.hpp"

namespace ORVIK::Addressable {
namespace {

using LaunchEvents::Detail;
using LaunchEvents::Step;

/// Where in a step the bundles begin; they take the rest of it.
constexpr double BundlesProgress = 0.2;

bool IsOfThisProgram(const MainManifest& manifest) {
    return manifest.engineVersion == engine::Application::EngineVersion() &&
           manifest.appVersion == engine::Application::Version();
}

bool FitsThisProgram(const MainManifest& manifest, std::string_view source) {
    if (IsOfThisProgram(manifest)) return true;
    Logger::Info("从{}获取到的资源清单文件与应用版本或引擎版本不一致：{} {}", source, manifest.appVersion,
                 manifest.engineVersion);
    return false;
}

enum class TreeState { Valid, Empty, Damaged };

TreeState CheckTree(const MainManifest& manifest, std::string_view source) {
    try {
        if (manifest.IsTreeManifestValid()) return TreeState::Valid;
        Logger::Info("从{}获取到的版本为{}的资源清单文件(Tree File)无效", source, manifest.resourceVersion);
        return TreeState::Empty;
    } catch (const std::exception& error) {
        Logger::Error("从{}获取到的版本为{}的资源清单文件(Tree File)报错：{}", source, manifest.resourceVersion,
                      error.what());
        return TreeState::Damaged;
    }
}

bool IsUsable(const LaunchSystem::Manifest& manifest, std::string_view source) {
    return manifest && FitsThisProgram(*manifest, source) && CheckTree(*manifest, source) == TreeState::Valid;
}

}  // namespace

engine::Ref<LaunchSystem> LaunchSystem::Instance() {
    return engine::Global<engine::Ref<LaunchSystem>>();
}

void LaunchSystem::OnInit() {
    engine::Global<engine::Ref<LaunchSystem>>() = this;
    // The lookup brings up the relay when it isn't there yet.
    _behaviour = GetSystem<Velmora::BehaviourRelaySystem>();
    detailRegistration.UnRegister();
    detailRegistration = RegisterEvent<LaunchEvents::DetailFinishEvent>({this, &LaunchSystem::OnDetailFinished});
}

std::string LaunchSystem::ResourceVersion() const {
    return curMainManifest ? curMainManifest->resourceVersion : AddressableHelper::GetPackResourceVersion();
}

void LaunchSystem::Launch(bool withHotUpdate, bool withAutoStart, bool withForceUpdateCheck) {
    _hotUpdate = withHotUpdate;
    _autoStart = withAutoStart;
    _forceUpdateCheck = withForceUpdateCheck;

    if (!AddressableSettings::Instance()) return Fail(EErrorCode::FileCorrupt);
    if (GetUtility<IO::DiskUtility>()->IsDiskEnough()) return Finish(Detail::CheckAvailableSpace);
    Logger::Error("进游戏检查，内存空间不足");
    Fail(EErrorCode::DiskFull);
}

void LaunchSystem::Start() {
    if (!_forceUpdateCheck) return Finish(Detail::AppVersionUpdateCheck);
    Run(AppVersionUpdateCheck());
}

void LaunchSystem::OnDetailFinished(const LaunchEvents::DetailFinishEvent& event) {
    switch (event.detail) {
        case Detail::CheckAvailableSpace:
            return AddressableHelper::IsUsingAssetBundle() ? LoadLocalMainManifest() : AfterAwake();
        case Detail::LoadLocalMainManifests: return Run(LoadAwakeAssetBundlesAsync());
        case Detail::LoadAwakeAssetBundles: return AfterAwake();
        case Detail::AppVersionUpdateCheck:
            if (!AddressableHelper::IsUsingAssetBundle()) return AfterStart();
            return Run(_hotUpdate ? VerifyWithServerAsync() : LoadStartAssetBundlesAsync());
        case Detail::VerifyWithServer: KeepVerifiedManifest(); return Run(LoadDheDllsAsync());
        case Detail::LoadDheDlls: return Run(LoadStartAssetBundlesAsync());
        case Detail::LoadStartAssetBundles: return AfterStart();
    }
}

void LaunchSystem::AfterAwake() {
    Succeed(Step::Awake);
}

void LaunchSystem::AfterStart() {
    Succeed(Step::Start);
}

void LaunchSystem::LoadLocalMainManifest() {
    Run(LoadMainManifests());
}

engine::Routine LaunchSystem::LoadDheDllsAsync() {
    // An update brings no code, so that detail is done at once.
    Progress(Step::Start, 0.2f);
    Finish(Detail::LoadDheDlls);
    co_return;
}

void LaunchSystem::Run(engine::Routine routine) {
    engine::StartRoutine(*_behaviour, std::move(routine));
}

void LaunchSystem::Succeed(Step step) {
    Progress(step, 1);
    SendEvent(LaunchEvents::SucceedEvent{step});
    if (step == Step::Awake && _autoStart) Start();
}

engine::Routine LaunchSystem::LoadMainManifests() {
    Progress(Step::Awake, 0);
    _mainManifests.clear();
    if (_hotUpdate && engine::FolderExists(Constants::LocalFolderPath())) AddKeptManifest();

    Progress(Step::Awake, 0.1f);
    co_await LoadPackManifest();
    Progress(Step::Awake, 0.15f);
    if (packMainManifest) {
        const std::string& version = packMainManifest->resourceVersion;
        Logger::Info("从StreamingAssets获取到资源清单文件，版本为：{}", version);
        if (std::ranges::count(_mainManifests, version, &MainManifest::resourceVersion) == 0) {
            _mainManifests.push_back(packMainManifest);
        }
    }
    if (_mainManifests.empty()) {
        Logger::Error("资源清单文件加载失败");
        co_return Fail(EErrorCode::FileCorrupt);
    }

    std::ranges::stable_sort(_mainManifests, std::greater(), &MainManifest::resourceVersion);
    curMainManifest = _mainManifests.front();
    std::string order;
    for (int place = 0; const Manifest& manifest : _mainManifests) {
        order += fmt::format("{} {} | ", place++, manifest->resourceVersion);
    }
    Logger::Info("排序后的资源清单文件：{}", order);
    Progress(Step::Awake, 0.2f);
    Finish(Detail::LoadLocalMainManifests);
}

void LaunchSystem::AddKeptManifest() {
    const Manifest kept = MainManifest::LoadFromPersistentData();
    // One of another program is passed over without a word.
    if (!kept || !IsOfThisProgram(*kept) || CheckTree(*kept, "PersistentData") != TreeState::Valid) return;
    _mainManifests.push_back(kept);
    Logger::Info("从PersistentData获取到资源清单文件，版本为：{}", kept->resourceVersion);
}

engine::Routine LaunchSystem::LoadPackManifest() {
    Manifest packed;
    const ManifestCallback keep = [&packed](Manifest manifest) { packed = std::move(manifest); };
    co_await MainManifest::LoadFromStreamingAssets(keep);
    if (!packed) {
        Logger::Info("从安装包获取资源清单文件失败");
    } else if (FitsThisProgram(*packed, "StreamingAssets") &&
               CheckTree(*packed, "StreamingAssets") != TreeState::Damaged) {
        packMainManifest = packed;
    }
}

engine::Routine LaunchSystem::LoadAwakeAssetBundlesAsync() {
    EErrorCode result = EErrorCode::None;
    co_await RetryLoadBeforeCodeAssetBundles(result);
    if (result != EErrorCode::None && result != EErrorCode::DiskFull) {
        Logger::Info("从版本{}获取预加载资源失败，准备回滚", ResourceVersion());
        co_await TryFallbackMainManifest([this, &result] { return RetryLoadBeforeCodeAssetBundles(result); },
                                         [&result] { return result == EErrorCode::None; });
    }

    if (result == EErrorCode::None) co_return Finish(Detail::LoadAwakeAssetBundles);
    if (result == EErrorCode::DiskFull) co_return Fail(result);
    Logger::Error("从版本{}获取预加载资源失败：{}", ResourceVersion(), engine::EnumName(result));
    Fail(EErrorCode::FileCorrupt);
}

engine::Routine LaunchSystem::RetryLoadBeforeCodeAssetBundles(EErrorCode& result) {
    _preloadManifests = GroupsWith(&GroupManifest::beforeCode);
    return Confirm(Step::Awake, _preloadManifests, result);
}

engine::Routine LaunchSystem::TryFallbackMainManifest(std::function<engine::Routine()> onTryFallback,
                                                      std::function<bool()> checkBreak) {
    for (std::size_t i = 0; i < _mainManifests.size() && !checkBreak(); ++i) {
        if (_mainManifests[i]->resourceVersion == ResourceVersion()) continue;
        curMainManifest = _mainManifests[i];
        Logger::Info("尝试回滚到版本：{}", ResourceVersion());
        co_await onTryFallback();
    }
}

engine::Routine LaunchSystem::AppVersionUpdateCheck() {
    return ForceUpdateServerRequest([this](bool optionalUpdate, bool forceUpdate, const std::string& updateBonusText) {
        if (forceUpdate) return SendEvent(LaunchEvents::ForceUpdateEvent{updateBonusText});
        if (!optionalUpdate) return Finish(Detail::AppVersionUpdateCheck);
        const auto goOn = [self = engine::Ref(this)] { self->Finish(Detail::AppVersionUpdateCheck); };
        SendEvent(LaunchEvents::OptionalUpdateEvent{goOn, updateBonusText});
    });
}

engine::Routine LaunchSystem::VerifyWithServerAsync() {
    Progress(Step::Start, 0);
    if (Constants::UsesRemoteServer()) {
        std::string version;
        const UpdateQueries::HotUpdateCallback take = [&version](const std::string& resourceVersion,
                                                                 const std::string& serverUrl, int timeout) {
            version = resourceVersion;
            Constants::SetRemoteDomains(serverUrl);
            Constants::SetTimeout(timeout);
        };
        co_await HotUpdateServerRequest(take);
        Progress(Step::Start, 0.05f);

        if (version.empty()) {
            Logger::Info("从服务器获取资源版本失败，取消检验");
        } else if (version == ResourceVersion()) {
            Logger::Info("服务器版本与本地版本一致，使用本地版本");
        } else {
            co_await AdoptServerManifest(version);
        }
    }
    Progress(Step::Start, 0.1f);
    Finish(Detail::VerifyWithServer);
}

engine::Routine LaunchSystem::AdoptServerManifest(std::string version) {
    Logger::Info("服务器版本与本地版本不一致，使用服务器版本，开始拉取资源清单文件");
    Manifest downloaded;
    const ManifestCallback keep = [&downloaded](Manifest manifest) { downloaded = std::move(manifest); };
    co_await MainManifest::DownloadFromServer(version, keep);
    if (!IsUsable(downloaded, "服务器")) co_return Logger::Info("从服务器获取资源清单文件失败，继续使用本地版本");

    Logger::Info("从服务器获取到资源清单文件，资源版本号为{}", downloaded->resourceVersion);
    curMainManifest = downloaded;
    _mainManifests.push_back(downloaded);
}

void LaunchSystem::KeepVerifiedManifest() {
    try {
        curMainManifest->SaveToPersistentData();
    } catch (const IO::IOError& error) {
        // The version on record must be one whose manifest the next launch can read.
        return Logger::Error("can't save the manifest: {}", error.what());
    }
    Constants::SetLastValidResourceVersion(ResourceVersion());
    AddressableHelper::Track(EHotUpdateAction::HotUpdateRequestEnd);
    AddressableHelper::Track(EHotUpdateAction::UpdateResourceVersion);
}

engine::Routine LaunchSystem::LoadStartAssetBundlesAsync() {
    if (!_autoRequestManifests) {
        _autoRequestManifests = GroupsWith(&GroupManifest::beforeGame);
        std::erase_if(*_autoRequestManifests, [](const GroupManifest& group) {
            return !AddressableHelper::IsAssetBundleOrItsDependenciesNeedRequest(group.name);
        });
    }
    EErrorCode result = EErrorCode::None;
    co_await Confirm(Step::Start, *_autoRequestManifests, result);

    if (result == EErrorCode::None) co_return Finish(Detail::LoadStartAssetBundles);
    if (result == EErrorCode::DiskFull) co_return Fail(result);
    if (result == EErrorCode::NetProblem) {
        const auto retry = [self = engine::Ref(this)] { self->Run(self->LoadStartAssetBundlesAsync()); };
        SendEvent(LaunchEvents::FailedEvent{result, true, retry});
        co_return;
    }
    Logger::Error("从版本{}获取游戏前资源失败：{}", ResourceVersion(), engine::EnumName(result));
    Fail(EErrorCode::FileCorrupt);
}

std::vector<GroupManifest> LaunchSystem::GroupsWith(bool GroupManifest::*flag) const {
    std::vector<GroupManifest> groups;
    for (const auto& [name, group] : curMainManifest->manifestMap()) {
        if (group->*flag) groups.push_back(*group);
    }
    return groups;
}

engine::Routine LaunchSystem::Confirm(Step step, std::vector<GroupManifest> groups, EErrorCode& result) {
    return AddressableHelper::ConfirmAssetBundles(
        step == Step::Start, std::move(groups), [&result](EErrorCode code) { result = code; },
        [this, step](std::string_view, std::int64_t loaded, std::int64_t total) {
            const double share = total > 0 ? static_cast<double>(loaded) / static_cast<double>(total) : 1;
            Progress(step, static_cast<float>(BundlesProgress + (1 - BundlesProgress) * share));
        });
}

}  // namespace ORVIK::Addressable
