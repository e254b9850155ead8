/*
 * Forwards pointer callbacks from one object to public listener lists, so that code elsewhere can
 * react without a handler component of its own. The overrides defined here each pass the owning
 * object and the unchanged event to one list. Listeners are attached through the component that
 * `Get` returns, so repeated calls for one object share the same lists.
 */
#pragma once

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/pointer_event.hpp"
#include "engine/scene/bound_event.hpp"

namespace ORVIK::MODULE {

/// Turns the pointer callbacks on its object into events that code can listen to.
class EventTriggerListener final : public engine::Component,
                                   public engine::PressHandler,
                                   public engine::ClickHandler,
                                   public engine::DragHandler,
                                   public engine::HoverHandler {
public:
    using Event = engine::Listeners<engine::Ref<engine::SceneObject>, engine::PointerEvent>;
    using Callback = engine::Handler<engine::Ref<engine::SceneObject>, engine::PointerEvent>;

    static void Describe(engine::Fields<EventTriggerListener>& fields);

    /// Added when the object has none.
    static EventTriggerListener& Get(engine::SceneObject& go) { return go.GetOrAddComponent<EventTriggerListener>(); }
    /// At the end of the frame.
    static void Remove(engine::SceneObject& go);
    // Goes through the owner, because the listener belongs to the object and not to the graphic.
    static void Remove(engine::Graphic& graphic) { Remove(graphic.Owner()); }

    /// Replaces all the listeners of `OnDown` and `OnUp`.
    void SetCommonClick(Callback onPointDown, Callback onPointUp);

    Event OnClick;
    Event OnDown;
    Event OnEnter;
    Event OnExit;
    Event OnUp;
    // Fed by `OnDrag`. The drag lists have other names than the overrides that send to them.
    Event OnDragging;
    Event OnBeginDragging;
    Event OnEndDragging;
    Event OnInitializePotentialDragging;
    /// After `OnClick`.
    engine::BoundEvent<> OnEngineClick;

private:
    using PointerEvent = engine::PointerEvent;

    // A click serves two events, and the listeners of `OnEngineClick` get no arguments.
    void OnPointerClick(const PointerEvent& event) override;
    // The owner goes along, so one callback can serve several objects and still tell which was
    // pressed.
    void OnPointerDown(const PointerEvent& event) override { OnDown.Send(Owner(), event); }
    void OnPointerUp(const PointerEvent& event) override { OnUp.Send(Owner(), event); }
    void OnPointerEnter(const PointerEvent& event) override { OnEnter.Send(Owner(), event); }
    void OnPointerExit(const PointerEvent& event) override { OnExit.Send(Owner(), event); }
    void OnPotentialDrag(const PointerEvent& event) override { OnInitializePotentialDragging.Send(Owner(), event); }
    void OnBeginDrag(const PointerEvent& event) override { OnBeginDragging.Send(Owner(), event); }
    void OnDrag(const PointerEvent& event) override { OnDragging.Send(Owner(), event); }
    void OnEndDrag(const PointerEvent& event) override { OnEndDragging.Send(Owner(), event); }
};

}  // namespace ORVIK::MODULE
