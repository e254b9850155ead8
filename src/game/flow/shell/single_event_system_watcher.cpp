/*
 * Removes surplus input dispatchers after each scene load. A startup hook creates the watcher
 * before the first scene and keeps its object across loads; while enabled, it listens for loaded
 * scenes.
 */
#include "game/flow/shell/single_event_system_watcher.hpp"

#include "engine/canvas/input_dispatcher.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/destruction.hpp"
#include "engine/scene/scenes.hpp"

namespace torvane {
namespace {

const engine::StartupHook hook(engine::StartupHook::When::BeforeFirstScene, SingleEventSystemWatcher::Init);

}  // namespace

void SingleEventSystemWatcher::Init() {
    engine::SceneObject& object = engine::SceneObject::Create(engine::TypeName<SingleEventSystemWatcher>());
    instance = object.AddComponent<SingleEventSystemWatcher>();
    engine::Scenes().KeepAcrossScenes(object);
}

void SingleEventSystemWatcher::OnEnabled() {
    engine::Scenes().sceneLoaded.Add({this, &SingleEventSystemWatcher::HandleSceneLoaded});
}

void SingleEventSystemWatcher::OnDisabled() {
    // The object and method must match those given in OnEnabled, or the handler would stay
    // registered.
    engine::Scenes().sceneLoaded.Remove({this, &SingleEventSystemWatcher::HandleSceneLoaded});
}

/// Every scene's dispatchers are counted, whichever was loaded and however.
void SingleEventSystemWatcher::HandleSceneLoaded(const engine::Ref<engine::Scene>& /*scene*/,
                                                 engine::LoadSceneMode /*mode*/) {
    auto surplus = engine::Scenes().FindComponents<engine::InputDispatcher>();
    const auto isPersistent = [this](const auto* dispatcher) {
        return dispatcher->Owner().GetScene() == Owner().GetScene();
    };
    // Dispatchers in the watcher's own scene are taken off the list and so survive. With one of
    // those and two others, both others go; with none and two others, the last in the list is
    // spared and the first goes.
    if (std::erase_if(surplus, isPersistent) == 0 && !surplus.empty()) surplus.pop_back();
    // The whole owning object is destroyed, with whatever else it carries.
    for (const auto* dispatcher : surplus) engine::Destroy(dispatcher->Owner());
}

}  // namespace torvane
