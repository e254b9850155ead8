#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/listeners.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/object_template.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// A loaded scene, which owns its objects. The scene manager owns it.
class Scene final : public Referable {
public:
    /// Without a holder it starts empty.
    explicit Scene(std::string name, std::unique_ptr<SceneObject> holder = nullptr);

    const std::string& Name() const { return name; }
    /// The nameless object whose children are the scene's top objects.
    SceneObject& Holder() const { return *holder; }

private:
    friend class SceneManager;

    void Activate();
    void TakeTopObject(SceneObject& object);
    void End();

    std::string name;
    std::unique_ptr<SceneObject> holder;
};

/// The loaded scenes, and one more for the objects that are kept across loads. There is always an active scene.
class SceneManager {
public:
    SceneManager();

    /// Where objects without a parent are put.
    Scene& Active();
    void SetActive(Scene& scene) { active = scene; }
    /// Among the loaded ones.
    Scene* Find(std::string_view name) const;

    /// Loads at once: every component is created before this returns, and starts later. In single mode the other scenes
    /// end first. Throws `ContentError`, and then nothing has changed.
    Scene& Load(const SceneAsset& asset, LoadSceneMode mode);

    /// Takes a frame, and reports 0 and then 1 as its progress. Throws `ContentError` as `Load` does.
    Routine LoadAsync(std::shared_ptr<const SceneAsset> asset, LoadSceneMode mode,
                      std::function<void(float)> onProgress = {});

    void Unload(Scene& scene);
    Routine UnloadAsync(Ref<Scene> scene);
    /// Also ends the objects that are kept across loads.
    void UnloadAll();

    /// Lets the top object that this one belongs to survive every scene load.
    void KeepAcrossScenes(SceneObject& object);

    /// Visits the objects of every scene until `visit` gives true.
    bool Search(Inactive inactive, const std::function<bool(SceneObject&)>& visit) const;

    /// An active object by its name, or by a path that starts with the name of any object.
    SceneObject* FindObject(std::string_view path) const;

    template <class T>
    T* FindComponent(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        Search(inactive, [&](SceneObject& object) { return (found = object.GetComponent<T>()) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        for (const auto& scene : scenes) {
            for (T* found : scene->Holder().GetComponentsInChildren<T>(inactive)) all.push_back(found);
        }
        return all;
    }

    /// Calls a declared handler on the active object of that name. False when there is no such object or handler.
    bool SendMessage(std::string_view objectName, std::string_view handler, const HandlerArgument& argument = {}) const;

    /// After a scene's components have been created and before they start.
    Listeners<Ref<Scene>, LoadSceneMode> sceneLoaded;

private:
    /// The first holds what is kept across loads.
    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> active;
};

SceneManager& Scenes();

}  // namespace engine
