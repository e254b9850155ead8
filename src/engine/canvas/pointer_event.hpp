#pragma once

#include "engine/core/log.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

/// What a handler is told of a finger or the mouse. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The frontmost object under the pointer now.
    Ref<SceneObject> hit;
    /// The object that takes the drag, whether or not it has begun.
    Ref<SceneObject> dragTarget;
    bool dragging = false;
};

/// A component takes pointers by deriving from the interfaces below. An event goes to the nearest object, at or above
/// the one that was hit, that has an enabled handler of its kind, and there to all of them.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// While this is false, pointers pass the component by.
    virtual bool TakesPointers() const { return true; }
};

class PressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the pointer is by then. It comes early when another object takes the drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class ClickHandler : public virtual PointerHandler {
public:
    /// Pressed and released over the object, without another having taken a drag.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler : public virtual PointerHandler {
public:
    /// At the press.
    virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// As on a touch screen, only a pointer that is down is over anything.
class HoverHandler : public virtual PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

class WheelHandler : public virtual PointerHandler {
public:
    virtual void OnWheel(float notches) = 0;
};

/// The component as that kind of handler; null when it is none, or takes no pointers at present.
template <class Handler>
Handler* AsHandler(Component* component) {
    auto* handler = dynamic_cast<Handler*>(component);
    return handler && component->IsActiveAndEnabled() && handler->TakesPointers() ? handler : nullptr;
}

/// The object that an event of that kind would go to from `object`; null when there is none.
template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
    while (object && std::ranges::none_of(object->Components(), AsHandler<Handler>)) object = object->Parent();
    return object;
}

/// Calls the object's enabled handlers, as in `Deliver(button, &ClickHandler::OnPointerClick, event)`. What they throw
/// is logged.
template <class Handler, class Parameter, class Event>
void Deliver(SceneObject* object, void (Handler::*method)(Parameter), const Event& event) {
    // By index, since a handler may add components.
    for (std::ptrdiff_t i = 0; object && i < std::ssize(object->Components()); ++i) {
        if (auto* handler = AsHandler<Handler>(object->Components()[i])) Guarded(method, handler, event);
    }
}

}  // namespace engine
