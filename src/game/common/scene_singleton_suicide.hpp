#pragma once

#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/destruction.hpp"
#include "engine/scene/scenes.hpp"

namespace torvane {

/// The base of a component `T` of which the loaded scenes hold one. It ends with its scene, and a second one destroys
/// its own object as it wakes.
template <class T>
class SceneSingletonSuicide : public engine::Component {
public:
    /// Found in the loaded scenes, or else made on a new object.
    static T& Instance() {
        if (!Current()) Current() = engine::Scenes().FindComponent<T>();
        if (!Current()) Current() = engine::SceneObject::Create(engine::TypeName<T>()).template AddComponent<T>();
        return *Current();
    }

    /// Null where `Instance` would have to search or create; for code that runs while a scene is taken down.
    static T* ExistingInstance() { return Current().Get(); }

    /// Does nothing; reading `Instance` to call it is what brings the component up.
    void Startup() {}

    void DestroySelf() {
        Dispose();
        if (Current().Get() == this) Current() = nullptr;
    }

protected:
    void OnObjectCreated() override {
        if (!Current()) Current() = static_cast<T*>(this);
        if (Current().Get() != this) {
            const engine::SceneObject* parent = Owner().Parent();
            engine::LogWarning(engine::FormatText("Destroy unused instances of {0}   Boot has/have {1} child(ren)",
                                                  engine::TypeName<T>(), parent ? parent->ChildCount() : 0));
            engine::Destroy(Owner());
        }
        OnInstanceInit();
    }

    void OnObjectDestroyed() override { DestroySelf(); }

    /// Both also run for a duplicate. The first isn't called `Init`, which subclasses use for a later step of their
    /// own.
    virtual void OnInstanceInit() {}
    virtual void Dispose() {}

private:
    /// The component that answers `Instance`, null once it is destroyed.
    struct Slot {
        engine::Ref<T> instance;
    };

    static engine::Ref<T>& Current() { return engine::Global<Slot>().instance; }
};

namespace SceneObjectExtension {

inline void SetActiveFast(engine::SceneObject& object, bool active) {
    if (object.ActiveSelf() != active) object.SetActive(active);
}

}  // namespace SceneObjectExtension
}  // namespace torvane
