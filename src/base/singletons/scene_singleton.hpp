#pragma once

#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/global.hpp"
#include "engine/scene/scenes.hpp"

namespace ORVIK {

/// Remembers which scene singletons have begun to end, so that a late caller doesn't bring one back.
class Initializer {
public:
    /// A type that is asked about for the first time is entered as not ending.
    template <class T>
    static bool GetSingletonStatus() {
        return engine::Global<Initializer>().singletonStatus.try_emplace(typeid(T), false).first->second;
    }

    template <class T>
    static void SetToIsDestroying() {
        engine::Global<Initializer>().singletonStatus.insert_or_assign(typeid(T), true);
    }

    /// Runs at every start, after the first scene has loaded.
    static void InitLoader() { engine::Global<Initializer>().singletonStatus.clear(); }

private:
    /// True for a type whose instance is ending.
    std::unordered_map<std::type_index, bool> singletonStatus;
};

namespace detail {
engine::SceneObject& BootObject();
void DestroyDuplicate(engine::Component& duplicate, const engine::Component& reporter, std::string_view typeName);
}  // namespace detail

/// The base of a component `T` of which the scenes hold one. It survives scene loads through its parent object; a
/// second one is destroyed as soon as it is created.
template <class T>
class SceneSingleton : public engine::Component {
public:
    /// The one in the loaded scenes, or else a new one under "Boot". Null once it has been destroyed.
    static engine::Ref<T> Instance() {
        engine::Ref<T>& instance = Current();
        if (instance || Initializer::GetSingletonStatus<T>()) return instance;

        engine::Ref<engine::SceneObject>& parent = engine::Global<Slot>().parent;
        if (!parent) parent = &detail::BootObject();
        instance = engine::Scenes().FindComponent<T>();
        if (!instance) {
            engine::SceneObject& object = engine::SceneObject::Create(engine::TypeName<T>());
            instance = object.AddComponent<T>();
            object.SetParent(parent.Get());
        }
        engine::Scenes().KeepAcrossScenes(*parent);
        return instance;
    }

    /// `Instance()->Startup()` brings the singleton up and does nothing else.
    void Startup() {}
    /// Called when the instance is destroyed, and not for a duplicate.
    virtual void Dispose() {}

    void OnObjectDestroyed() override {
        if (Current().Get() != this) return;
        Initializer::SetToIsDestroying<T>();
        Dispose();
        Current() = nullptr;
    }

    void OnQuitting() override {
        if (Current().Get() == this) Initializer::SetToIsDestroying<T>();
    }

protected:
    /// Called on every created component, a duplicate too.
    virtual void Init() {}

    void OnObjectCreated() override {
        if (!Current()) Current() = static_cast<T*>(this);
        for (T* other : engine::Scenes().FindComponents<T>()) {
            if (other != Current().Get()) detail::DestroyDuplicate(*other, *this, engine::TypeName<T>());
        }
        if (Owner().Parent()) engine::Scenes().KeepAcrossScenes(*Owner().Parent());
        Init();
    }

private:
    /// The component that answers `Instance`, null once it is destroyed, and the "Boot" object that holds the ones
    /// that `Instance` makes.
    struct Slot {
        engine::Ref<T> mInstance;
        engine::Ref<engine::SceneObject> parent;
    };

    static engine::Ref<T>& Current() { return engine::Global<Slot>().mInstance; }
};

}  // namespace ORVIK
