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
        static_cast<void>(instanceResets);
        if (!mInstance) mInstance = engine::Scenes().FindComponent<T>();
        if (!mInstance) mInstance = engine::SceneObject::Create(engine::TypeName<T>()).template AddComponent<T>();
        return *mInstance;
    }

    /// Null where `Instance` would have to search or create; for code that runs while a scene is taken down.
    static T* ExistingInstance() { return mInstance.Get(); }

    /// Does nothing; reading `Instance` to call it is what brings the component up.
    void Startup() {}

    /// Also for a duplicate: the next `Instance` finds the one that remains.
    void DestroySelf() {
        Dispose();
        mInstance = nullptr;
    }

protected:
    void OnObjectCreated() override {
        // Naming the flag is what makes each kind of singleton sign its instance up for the reset.
        static_cast<void>(instanceResets);
        if (!mInstance) mInstance = static_cast<T*>(this);
        if (mInstance.Get() != this) {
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

    /// The component that answers `Instance`, null once one of its kind is destroyed.
    static inline engine::Ref<T> mInstance;

private:
    [[maybe_unused]] static inline const bool instanceResets = engine::ResetsWithGlobals(mInstance);
};

namespace SceneObjectExtension {

inline void SetActiveFast(engine::SceneObject& object, bool active) {
    if (object.ActiveSelf() != active) object.SetActive(active);
}

}  // namespace SceneObjectExtension
}  // namespace torvane
