#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "assets/catalogue/main_manifest.hpp"
#include "assets/launch/launch_events.hpp"
#include "assets/launch/update_queries.hpp"
#include "engine/core/bytes.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/strings.hpp"
#include "framework/core/behaviour_relay.hpp"
#include "framework/core/members.hpp"

namespace ORVIK::Addressable {

/// The asset library's start-up, in two steps that report through `LaunchEvents`. `Launch` checks the disk, chooses the
/// manifest, and brings the bundles that are needed before any game code, falling back on an older manifest if it
/// must. `Start` asks the update service and brings those that are needed before the game.
///
/// It needs a `DiskUtility` and an `AddressableSystem` in its architecture.
class LaunchSystem final : public Velmora::AbstractSystem {
public:
    using Manifest = std::shared_ptr<const MainManifest>;

    /// Null until one has been initialised.
    static engine::Ref<LaunchSystem> Instance();

    void Launch(bool hotUpdate, bool autoStart, bool forceUpdateCheck);
    void Start();

    /// The manifest that the game runs with; null until one has been chosen.
    const Manifest& CurMainManifest() const { return curMainManifest; }
    const Manifest& PackMainManifest() const { return packMainManifest; }
    std::string ResourceVersion() const;

    /// Must or may the application be updated? Always answers; with "no" when the service doesn't.
    static engine::Routine ForceUpdateServerRequest(UpdateQueries::AppUpdateCallback onFinished);
    /// Which resources has the server, and where? Offline the answer is empty; after an unreadable reply there is none.
    static engine::Routine HotUpdateServerRequest(UpdateQueries::HotUpdateCallback onFinished);

private:
    void OnInit() override;
    void OnReset() override { detailRegistration.UnRegister(); }

    void OnDetailFinished(const LaunchEvents::DetailFinishEvent& event);
    void Run(engine::Routine routine);
    void Finish(LaunchEvents::Detail detail) { SendEvent(LaunchEvents::DetailFinishEvent{detail}); }
    void Progress(LaunchEvents::Step step, float progress) { SendEvent(LaunchEvents::ProgressEvent{step, progress}); }
    void Fail(EErrorCode code) { SendEvent(LaunchEvents::FailedEvent{code}); }
    void Succeed(LaunchEvents::Step step);
    /// The end of each step.
    void AfterAwake();
    void AfterStart();
    void LoadLocalMainManifest();

    engine::Routine LoadMainManifests();
    void AddKeptManifest();
    engine::Routine LoadPackManifest();
    engine::Routine LoadAwakeAssetBundlesAsync();
    /// Makes the current manifest's groups for before the code available.
    engine::Routine RetryLoadBeforeCodeAssetBundles(EErrorCode& result);
    /// Tries the other manifests, newest first, until `checkBreak` is content; the last one tried stays current.
    engine::Routine TryFallbackMainManifest(std::function<engine::Routine()> onTryFallback,
                                            std::function<bool()> checkBreak);
    /// Where code of an update would be loaded; updates bring none.
    engine::Routine LoadDheDllsAsync();
    engine::Routine AppVersionUpdateCheck();
    engine::Routine VerifyWithServerAsync();
    engine::Routine AdoptServerManifest(std::string version);
    void KeepVerifiedManifest();
    engine::Routine LoadStartAssetBundlesAsync();

    std::vector<GroupManifest> GroupsWith(bool GroupManifest::*flag) const;
    /// Only the second step may download.
    engine::Routine Confirm(LaunchEvents::Step step, std::vector<GroupManifest> groups, EErrorCode& result);

    Manifest curMainManifest;
    Manifest packMainManifest;
    /// The usable ones, the newest first.
    std::vector<Manifest> _mainManifests;
    /// What the first step needs of the current manifest.
    std::vector<GroupManifest> _preloadManifests;
    /// Worked out once, so that a retry shows the same total.
    std::optional<std::vector<GroupManifest>> _autoRequestManifests;
    /// The frame relay, on which the routines of the launch run.
    engine::Ref<Velmora::BehaviourRelaySystem> _behaviour;
    Velmora::IUnRegister detailRegistration;
    bool _hotUpdate = false;
    bool _autoStart = false;
    bool _forceUpdateCheck = false;
};

/// The code modules that an update has loaded, by name. The engine loads no code, so nothing fills it: a module is kept
/// as the bytes of its image.
struct CodeModuleRegistry {
    static inline engine::StringMap<engine::Bytes> modules;

private:
    static inline const bool modulesReset = engine::ResetsWithGlobals(modules);
};

}  // namespace ORVIK::Addressable
