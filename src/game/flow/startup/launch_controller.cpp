/*
 * Runs the launch from the start-up scene. A coroutine makes sure the shell object exists, waits a
 * frame, fetches the launch system, subscribes to its events and only then launches. From there
 * the events steer: success of the Awake step begins the second step, and success of the Start
 * step loads the main scene. Progress goes to the loading bar's model, failures and update notices
 * to the loading panel.
 */
#include "game/flow/startup/launch_controller.hpp"

#include "assets/loading/addressable_helper.hpp"
#include "base/io/disk_utility.hpp"
#include "game/common/game_util.hpp"
#include "game/common/loading_scene_model.hpp"
#include "game/flow/startup/launch_modules.hpp"
#include "native/rz_application.hpp"
#include "ui/scenes/loading_panel.hpp"
#include "ui/scenes/scene_controller.hpp"

namespace torvane {
namespace {

using namespace ORVIK::Addressable;

/// The part of the loading bar that the launch fills; the first scene has the rest.
constexpr float LaunchShare = 0.7f;

const engine::RegisterComponents<LaunchController> registration;

}  // namespace

Velmora::IArchitecture* LaunchController::GetArchitecture() const {
    return &AOT::Interface();
}

engine::Routine LaunchController::Start() {
    // The shell is created only when the scenes hold no RZApplication yet, so an existing one
    // isn't doubled. If the template doesn't load, the launch goes on without it.
    if (!engine::Scenes().FindComponent<ORVIK::RZApplication>()) {
        if (const auto shell = engine::Resources().Load<engine::ObjectTemplate>("Prefabs/_OVLibrary_"))
            shell->Instantiate();
    }
    const Velmora::IArchitecture& architecture = AOT::Interface();
    co_await engine::NextFrame();

    Log("This Architecture is " + engine::ShortTypeName(typeid(architecture)));
    _launchSystem = GetSystem<LaunchSystem>();
    // The hook isn't part of this controller, so the lambda captures its own handle to the disk
    // utility instead of `this`.
    AddressableHelper::requireSpace = [disk = GetUtility<ORVIK::IO::DiskUtility>()](std::int64_t byteCount) {
        return disk->IsDiskEnough(byteCount);
    };
    // The handlers are registered before Launch is called, so that an event raised during that
    // call already finds them.
    RegisterEvent<LaunchEvents::ProgressEvent>({this, &LaunchController::OnLaunchProgress});
    RegisterEvent<LaunchEvents::FailedEvent>({this, &LaunchController::OnLaunchFailed});
    RegisterEvent<LaunchEvents::SucceedEvent>({this, &LaunchController::OnLaunchSucceed});
    RegisterEvent<LaunchEvents::OptionalUpdateEvent>({this, &LaunchController::OnOptionalUpdate});
    RegisterEvent<LaunchEvents::ForceUpdateEvent>({this, &LaunchController::OnForceUpdate});
    // With autoStart false, the second step is left to OnLaunchSucceed, which calls Start once
    // Awake has succeeded.
    _launchSystem->Launch(/*hotUpdate=*/false, /*autoStart=*/false, /*forceUpdateCheck=*/true);
}

void LaunchController::OnLaunchProgress(const LaunchEvents::ProgressEvent& event) {
    // A progress of 0.5 sets the bar to 0.35, and a progress of 1 sets it to 0.7.
    LoadingSceneModel::SetValue(event.progress * LaunchShare);
}

void LaunchController::OnLaunchFailed(const LaunchEvents::FailedEvent& event) {
    LogError(fmt::format("LaunchEvents.FailedEvent  ErrorCode {}", engine::EnumName(event.errorCode)));
    // A failure that can't be retried passes a null action, even if the event carries one.
    LoadingPanel::ShowFailure(event.errorCode, event.retryable ? event.retryAction : nullptr);
}

void LaunchController::OnLaunchSucceed(const LaunchEvents::SucceedEvent& event) {
    Log(fmt::format("LaunchSuccess LaunchEvents.Step {} ", engine::EnumName(event.step)));
    if (event.step == LaunchEvents::Step::Awake) {
        _launchSystem->Start();
    } else if (event.step == LaunchEvents::Step::Start) {
        Log("====> AB模块初始化完成");
        GameStart();
    }
}

void LaunchController::OnOptionalUpdate(const LaunchEvents::OptionalUpdateEvent& event) {
    LoadingPanel::ShowNotice(GameUtil::GetLanguage("launch_update_optional") + "\n" + event.updateBonusText,
                             "launch_continue", event.continueAction);
}

void LaunchController::OnForceUpdate(const LaunchEvents::ForceUpdateEvent& event) {
    // Unlike the optional notice, this one passes no label and no continue action.
    LoadingPanel::ShowNotice(GameUtil::GetLanguage("launch_update_forced") + "\n" + event.updateBonusText);
}

void LaunchController::GameStart() {
    try {
        SceneController::Instance()->FirstLoadMainScene();
    } catch (const std::exception& error) {
        // Without its tables or its saves the game can't go on, and the player has to be told why.
        LoadingPanel::ShowNotice(GameUtil::GetLanguage("launch_failed") + "\n" + error.what());
        // Rethrown so that the failure still reaches the caller after the player has seen the
        // notice.
        throw;
    }
}

}  // namespace torvane
