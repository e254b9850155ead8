#include "framework/core/behaviour_relay.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/destruction.hpp"
#include "engine/scene/scenes.hpp"

namespace Velmora {
namespace {

constexpr float FrameBudgetSeconds = 0.032f;

/// The frame counter as the relay keeps it; it wraps only after a year of frames, and the same way each time.
int FrameNumber() {
    return static_cast<int>(engine::Time::FrameCount());
}

}  // namespace

float BehaviourRelayScript::ElapsedTime() const {
    return static_cast<float>(engine::Time::RealTime() - _lastTime);
}

bool BehaviourRelayScript::IsBusy() const {
    return ElapsedTime() > FrameBudgetSeconds;
}

void BehaviourRelayScript::OnObjectCreated() {
    _awakeAtFrameCount = FrameNumber();
    _lastTime = engine::Time::RealTime();
    engine::Scenes().KeepAcrossScenes(Owner());
}

void BehaviourRelayScript::OnUpdate() {
    _lastTime = engine::Time::RealTime();
    updated.Send();
}

void BehaviourRelayScript::OnApplicationPause(bool paused) {
    if (FrameNumber() != _awakeAtFrameCount) pauseChanged.Send(paused);
}

void BehaviourRelayScript::OnApplicationFocus(bool hasFocus) {
    if (FrameNumber() != _awakeAtFrameCount) focusChanged.Send(hasFocus);
}

void BehaviourRelaySystem::OnInit() {
    relay = engine::Scenes().FindComponent<BehaviourRelayScript>();
    if (relay) return;

    const std::string& name = engine::TypeName<BehaviourRelayScript>();
    if (engine::SceneObject* leftover = engine::Scenes().FindObject(name)) engine::Destroy(*leftover);
    relay = engine::SceneObject::Create(name).AddComponent<BehaviourRelayScript>();

    // These hold the architecture and not this system, which a `ClearAll` replaces while the relay runs on.
    IArchitecture* architecture = GetArchitecture();
    relay->updated.Add([architecture] { architecture->SendEvent<UpdateEvent>(); });
    relay->lateUpdated.Add([architecture] { architecture->SendEvent<LateUpdateEvent>(); });
    relay->destroyed.Add([architecture] { architecture->SendEvent<DestroyEvent>(); });
    relay->pauseChanged.Add([architecture](bool paused) { architecture->SendEvent(ApplicationPauseEvent{paused}); });
    relay->focusChanged.Add([architecture](bool focus) { architecture->SendEvent(ApplicationFocusEvent{focus}); });
    relay->quitting.Add([architecture] { architecture->SendEvent<ApplicationQuitEvent>(); });
}

}  // namespace Velmora
