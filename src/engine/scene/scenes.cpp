/*
 * Keeps the list of scenes, whose first entry holds the objects that outlive loads. A load builds
 * the new objects, ends the old scenes, puts the new scene in the list, and only then activates it
 * and tells the listeners. Unloading ends a scene at once but hands its memory over to the end of
 * the frame.
 */
#include "engine/scene/scenes.hpp"

#include <algorithm>

#include "engine/core/global.hpp"
#include "engine/scene/destruction.hpp"

namespace engine {

// Objects that come with the holder stay inactive until `Load` calls `Activate`, by which time the
// scene is in the list. An empty scene gets no such call when `Active` or the manager makes it, so
// it is activated here.
Scene::Scene(std::string name, std::unique_ptr<SceneObject> objects)
    : name(std::move(name)), holder(objects ? std::move(objects) : std::unique_ptr<SceneObject>(new SceneObject(""))) {
    holder->scene = this;
    if (holder->ChildCount() == 0) Activate();
}

void Scene::Activate() {
    holder->RefreshActive();
}

void Scene::TakeTopObject(SceneObject& object) {
    if (object.container != holder.get() && !object.ending) holder->Adopt(object.Detach());
}

// `Unload` doesn't reset `active` itself: `Active` and `Load` count on that reference being empty
// once the scene has released its refs.
void Scene::End() {
    holder->End();
    holder->Release();
    ReleaseRefs();
}

SceneManager::SceneManager() {
    // It must stay the first entry: the unloading loops stop at a size of 1, and
    // `KeepAcrossScenes` takes the front.
    scenes.push_back(std::make_unique<Scene>("Kept"));
}

Scene& SceneManager::Active() {
    // Falls back to the scene loaded last. With only the kept scene in the list, it adds a
    // nameless one, so that new objects don't survive loads by accident.
    if (!active) active = *(scenes.size() > 1 ? scenes.back() : scenes.emplace_back(std::make_unique<Scene>("")));
    return *active;
}

Scene* SceneManager::Find(std::string_view name) const {
    const auto found = std::ranges::find(scenes, name, &Scene::Name);
    return found == scenes.end() ? nullptr : found->get();
}

Scene& SceneManager::Load(const SceneAsset& asset, LoadSceneMode mode) {
    // Built before anything is unloaded, so a throw leaves the list as it was. The loop below
    // reads the size afresh, so a scene that is made while another ends goes too.
    auto loaded = std::make_unique<Scene>(asset.Name(), asset.Build());
    while (mode == LoadSceneMode::Single && scenes.size() > 1) Unload(*scenes.back());

    Scene& scene = *scenes.emplace_back(std::move(loaded));
    if (!active) active = scene;
    scene.Activate();
    sceneLoaded.SendGuarded(scene, mode);
    return scene;
}

// The coroutine holds its own share of the asset, which keeps it alive over the wait. If `Load`
// throws, 1 is never reported.
Routine SceneManager::LoadAsync(std::shared_ptr<const SceneAsset> asset, LoadSceneMode mode,
                                std::function<void(float)> onProgress) {
    if (onProgress) onProgress(0);
    co_await NextFrame();
    Load(*asset, mode);
    if (onProgress) onProgress(1);
}

void SceneManager::Unload(Scene& scene) {
    scene.End();
    // Looked up only after `End`, since what ends may load or unload scenes and so move the list,
    // or may already have removed this one.
    const auto place = std::ranges::find(scenes, &scene, &std::unique_ptr<Scene>::get);
    if (place == scenes.end()) return;
    detail::FreeAtEndOfFrame(std::move(*place));
    scenes.erase(place);
}

Routine SceneManager::UnloadAsync(Ref<Scene> scene) {
    co_await NextFrame();
    if (scene) Unload(*scene);
}

void SceneManager::UnloadAll() {
    // What ends may make new objects, in either kind of scene.
    while (scenes.size() > 1 || scenes.front()->Holder().ChildCount() > 0) {
        // Loaded scenes go first, then the kept objects one by one. If ending a kept object makes
        // `Active` add a scene, the size goes from 1 to 2 and the next round unloads it.
        if (scenes.size() > 1) {
            Unload(*scenes.back());
        } else {
            DestroyImmediate(scenes.front()->Holder().Child(0));
        }
    }
}

void SceneManager::KeepAcrossScenes(SceneObject& object) {
    SceneObject* top = &object;
    while (top->Parent()) top = top->Parent();
    scenes.front()->TakeTopObject(*top);
}

bool SceneManager::Search(Inactive inactive, const std::function<bool(SceneObject&)>& visit) const {
    // NOLINTNEXTLINE(modernize-loop-convert): a visit may load a scene, which moves the list.
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        // The holder has no container, so it is passed over and `visit` sees real objects only.
        if (scenes[i]->Holder().Search(inactive,
                                       [&](SceneObject& object) { return object.Container() && visit(object); })) {
            return true;
        }
    }
    return false;
}

SceneObject* SceneManager::FindObject(std::string_view path) const {
    const std::size_t slash = path.find('/');
    SceneObject* found = nullptr;
    const bool exists = Search(Inactive::Skip, [&](SceneObject& object) {
        // For "A/B/C" this compares with "A" and then looks up "B/C" below it. If that fails or
        // gives an inactive object, the search goes on to the next "A". `found` may be left over
        // from a rejected try, so it counts only when `Search` gave true.
        if (object.Name() != path.substr(0, slash)) return false;
        found = slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1));
        return found && found->ActiveInHierarchy();
    });
    return exists ? found : nullptr;
}

bool SceneManager::SendMessage(std::string_view objectName, std::string_view handler,
                               const HandlerArgument& argument) const {
    SceneObject* object = FindObject(objectName);
    return object && object->SendMessage(handler, argument);
}

SceneManager& Scenes() {
    return Global<SceneManager>();
}

}  // namespace engine
