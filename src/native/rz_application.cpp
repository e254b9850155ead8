/*
 * Receives the host's messages on a named engine object and hands them to `OVNative`. Creation
 * names the object, then `SuperOnAwake` either claims the single slot in the engine's globals or
 * has the object destroyed, and `OnStart` lets only the holder of that slot go on. The holder also
 * notes the time in the input phase, which is what `Busy` measures from.
 */
#include "native/rz_application.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/destruction.hpp"
#include "engine/scene/scenes.hpp"
#include "native/host_application.hpp"
#include "native/ov_native.hpp"

namespace ORVIK {
namespace {

constexpr double FrameBudget = 0.016;
constexpr int TargetFrameRate = 60;

const engine::RegisterComponents<RZApplication> registration;

/// The one live callback object.
struct State {
    engine::Ref<RZApplication> s_instance;
};

}  // namespace

void RZApplication::Describe(engine::Fields<RZApplication>& fields) {
    fields.Handler(BridgeTarget.handler, &RZApplication::Native_Callback)
        .Handler("ApplicationDidEnterBackground", &RZApplication::ApplicationDidEnterBackground)
        .Handler("ApplicationWillEnterForeground", &RZApplication::ApplicationWillEnterForeground);
}

RZApplication* RZApplication::AppInstance() {
    return engine::Global<State>().s_instance.Get();
}

void RZApplication::Native_Callback(const std::string& message) {
    OVNative::Instance().Native_Callback(message);
}

bool RZApplication::Busy() const {
    // For a frame noted at 10.000 s, this is false at 10.010 and true at 10.020.
    return engine::Time::RealTime() - RealTimeAtFrameStartSinceStartup > FrameBudget;
}

void RZApplication::SuperOnAwake() {
    if (AppInstance()) {
        engine::LogError("There can be only one RZApplication; this object will be destroyed.");
        engine::Destroy(Owner());
        return;
    }
    engine::App().SetTargetFrameRate(TargetFrameRate);
    engine::Global<State>().s_instance = this;
    engine::Scenes().KeepAcrossScenes(Owner());
    engine::App().Phase(engine::FramePhase::Input).Add({this, &RZApplication::NoteFrameStart});
    // Without this, `Busy` would measure from 0 until the next input phase.
    NoteFrameStart();
}

void RZApplication::OnObjectCreated() {
    // Named before `SuperOnAwake`, so that an override finds the name already set.
    Owner().SetName(std::string(BridgeTarget.object));
    SuperOnAwake();
}

void RZApplication::OnStart() {
    if (AppInstance() == this) SuperOnStart();
}

void RZApplication::NoteFrameStart() {
    RealTimeAtFrameStartSinceStartup = static_cast<float>(engine::Time::RealTime());
}

}  // namespace ORVIK
