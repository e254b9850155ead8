#pragma once

#include <functional>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/field_codecs.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

/// A piece of behaviour on a scene object, which owns it.
///
/// It is created when its object is first active, then enabled, started once before its first update, disabled (also
/// just before its end) and destroyed. Its constructor runs before it has an object or its authored values, so set-up
/// belongs in `OnObjectCreated`. What a callback throws is logged and goes no further.
class Component : public Referable {
public:
    SceneObject& Owner() const { return *owner; }
    Transform& GetTransform() const;
    const ComponentType& Type() const { return *type; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return running; }

    /// The routine ends when this component does, or when its object is deactivated. On an inactive object it is
    /// refused with an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls the action after that much game time, unless this component has ended by then.
    RoutineHandle CallAfter(float seconds, std::function<void()> action);

    /// Calls a handler that `Describe` declares. False when there is none of that name for such an argument.
    bool CallHandler(std::string_view name, const HandlerArgument& argument);

protected:
    virtual void OnObjectCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    virtual void OnObjectDestroyed() {}
    /// In place of `OnObjectDestroyed` for a component whose object was never active.
    virtual void OnDiscarded() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnQuitting() {}

    /// These three come whether or not the object is active. The first comes only when the object has kept its place in
    /// the world, ahead of the second.
    virtual void OnCarriedOver() {}
    virtual void OnParentChanged() {}
    /// A child was added, removed or moved among its siblings.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class Application;
    friend class Updater;

    // A class that overrides neither is taken off the frame's lists at the first call.
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    /// Catches up with the object's state and its own, through the callbacks that are due.
    void Refresh();
    void End();

    SceneObject* owner = nullptr;
    const ComponentType* type = nullptr;
    /// Whom its routines belong to; replaced to stop them.
    std::unique_ptr<Referable> routineOwner;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool ending = false;
    bool updates = true;
    bool lateUpdates = true;
};

}  // namespace engine
