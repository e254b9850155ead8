#pragma once

#include "assets/launch/launch_system.hpp"
#include "framework/core/controller.hpp"

namespace torvane {

/// The start-up scene's side of the launch: it runs the two steps, shows how they go, and then enters the game.
class LaunchController final : public Velmora::AbstractBehaviourController {
public:
    Velmora::IArchitecture* GetArchitecture() const override;

private:
    void OnStart() override { StartRoutine(Start()); }
    engine::Routine Start();

    void OnLaunchProgress(const ORVIK::Addressable::LaunchEvents::ProgressEvent& event);
    void OnLaunchFailed(const ORVIK::Addressable::LaunchEvents::FailedEvent& event);
    void OnLaunchSucceed(const ORVIK::Addressable::LaunchEvents::SucceedEvent& event);
    void OnOptionalUpdate(const ORVIK::Addressable::LaunchEvents::OptionalUpdateEvent& event);
    void OnForceUpdate(const ORVIK::Addressable::LaunchEvents::ForceUpdateEvent& event);
    void GameStart();

    engine::Ref<ORVIK::Addressable::LaunchSystem> _launchSystem;
};

}  // namespace torvane
