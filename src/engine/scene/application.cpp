/*
 * Runs the application from first scene to shutdown. `Start` loads the scene between two sets of
 * hooks, `Tick` runs one frame in a fixed order, and `ShutDown` takes everything apart. Changes of
 * pause, focus and quitting reach components through `TellActiveComponents`, where each call is
 * guarded so that one failure doesn't keep the rest from hearing.
 */
#include "engine/scene/application.hpp"

#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"
#include "engine/core/preferences.hpp"
#include "engine/scene/destruction.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/updater.hpp"

namespace engine {
namespace {

// Function-local, so that a `StartupHook` in any source file can register during static
// initialisation.
std::vector<void (*)()>& Hooks(StartupHook::When when) {
    static std::array<std::vector<void (*)()>, 2> hooks;
    return hooks[static_cast<std::size_t>(when)];
}

template <class Tell>
void TellActiveComponents(const Tell& tell) {
    for (Component* component : Scenes().FindComponents<Component>()) {
        // A component told earlier may have ended this one, so each is asked just before its call.
        if (component->IsAlive()) Guarded(tell, *component);
    }
}

}  // namespace

StartupHook::StartupHook(When when, void (*run)()) {
    Hooks(when).push_back(run);
}

std::string_view Application::Version() {
    return TORVANE_VERSION;
}

std::string_view Application::EngineVersion() {
    // Raise it when packed data of the last version can no longer be read.
    return "1.0.0";
}

void Application::Start(const SceneAsset& firstScene) {
    for (const auto hook : Hooks(StartupHook::When::BeforeFirstScene)) Guarded(hook);
    Scenes().SetActive(Scenes().Load(firstScene, LoadSceneMode::Additive));
    for (const auto hook : Hooks(StartupHook::When::AfterFirstScene)) Guarded(hook);
}

void Application::Tick(float elapsedSeconds) {
    Updater& updater = Global<Updater>();
    Time::BeginFrame(elapsedSeconds);
    Phase(FramePhase::Input).SendGuarded();
    // Ahead of the update, so that `OnStart` comes before a component's first `OnUpdate`.
    updater.StartPending();
    updater.Update();
    ResumeRoutines();
    Phase(FramePhase::Motion).SendGuarded();
    // What came into play during this frame starts before it is first drawn.
    updater.StartPending();
    updater.LateUpdate();
    Phase(FramePhase::Layout).SendGuarded();
    Phase(FramePhase::Draw).SendGuarded();
    ResumeEndOfFrameRoutines();
    // After the end-of-frame routines, so that what they destroy without delay still goes in this
    // frame.
    FinishDestruction();
    if (quitRequested) FinishQuitting();
}

void Application::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    TellActiveComponents([value](Component& component) { component.OnApplicationPause(value); });
}

void Application::SetFocused(bool value) {
    if (std::exchange(focused, value) == value) return;
    TellActiveComponents([value](Component& component) { component.OnApplicationFocus(value); });
}

void Application::FinishQuitting() {
    // Makes quitting happen once: `ShutDown` after a finished quit doesn't tell the components
    // again.
    if (std::exchange(quit, true)) return;
    TellActiveComponents([](Component& component) { component.OnQuitting(); });
}

void Application::ShutDown() {
    App().FinishQuitting();
    Scenes().UnloadAll();
    // Routines without a scene object end while the services that their locals use still exist.
    StopAllRoutines();
    FinishDestruction();
    if (auto* preferences = ExistingGlobal<PreferenceStore>()) preferences->Save();
    // Must stay last, since the steps above still reach the scenes, the routines and the
    // preferences through globals.
    ResetGlobals();
}

Application& App() {
    return Global<Application>();
}

}  // namespace engine
