#pragma once

#include "engine/core/routine.hpp"
#include "framework/core/members.hpp"

// The relay's events stand outside every namespace: each layer above names them bare.
struct UpdateEvent {};
struct LateUpdateEvent {};
/// The relay has ended, which it does only as the application shuts down.
struct DestroyEvent {};
struct ApplicationQuitEvent {};

struct ApplicationPauseEvent {
    bool pauseStatus = false;
};

struct ApplicationFocusEvent {
    bool hasFocus = false;
};

namespace Velmora {

/// Hands the engine's callbacks to listeners. It sits on an object that survives scene loads.
class BehaviourRelayScript final : public engine::Component {
public:
    /// Real seconds since this frame's update began.
    float ElapsedTime() const;
    /// Whether the frame has used up its time, so that work which can wait should.
    bool IsBusy() const;

    engine::Listeners<> updated;
    engine::Listeners<> lateUpdated;
    engine::Listeners<> destroyed;
    engine::Listeners<bool> pauseChanged;
    engine::Listeners<bool> focusChanged;
    engine::Listeners<> quitting;

private:
    void OnObjectCreated() override;
    void OnUpdate() override;
    void OnLateUpdate() override { lateUpdated.Send(); }
    void OnObjectDestroyed() override { destroyed.Send(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnQuitting() override { quitting.Send(); }

    int _awakeAtFrameCount = 0;
    /// In double: a float of the real time since start-up can't tell 32 ms apart after a few days.
    double _lastTime = 0;
};

/// Gives systems, which are not on scene objects, the engine's callbacks as events, and a place to run routines.
class BehaviourRelaySystem final : public AbstractSystem {
public:
    bool IsBusy() const { return relay->IsBusy(); }
    float ElapsedTime() const { return relay->ElapsedTime(); }

    /// The routine outlives scene loads.
    engine::RoutineHandle StartRoutine(engine::Routine routine) { return relay->StartRoutine(std::move(routine)); }
    void StopRoutine(const engine::RoutineHandle& handle) { handle.Stop(); }

private:
    void OnInit() override;

    Ref<BehaviourRelayScript> relay;
};

}  // namespace Velmora
