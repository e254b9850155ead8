#include "engine/canvas/pointer_router.hpp"

#include "engine/canvas/hit_test.hpp"
#include "engine/core/global.hpp"
#include "engine/platform/input.hpp"

namespace engine {

PointerRouter::PointerRouter() {
    Input().polled.Add(*this, [this] { Route(); });
}

void PointerRouter::Route() {
    for (const Pointer& pointer : Input().Pointers()) Route(pointer);
    if (Input().Wheel() != 0) {
        Deliver(FindHandler<WheelHandler>(TopUiHitAt(Input().PointerPosition())), &WheelHandler::OnWheel,
                Input().Wheel());
    }
}

void PointerRouter::Route(const Pointer& pointer) {
    const bool began = pointer.phase == PointerPhase::Began;
    if (began) touches.push_back({{.pointerId = pointer.id, .pressPosition = pointer.position}});
    const auto touch = std::ranges::find(touches, pointer.id, [](const Touch& each) { return each.event.pointerId; });
    if (touch == touches.end()) return;

    touch->event.position = pointer.position;
    touch->event.delta = pointer.delta;
    touch->event.hit = TopUiHitAt(pointer.position);
    Hover(*touch, FindHandler<HoverHandler>(touch->event.hit.Get()));
    if (began) Press(*touch);
    if (pointer.delta != Vec2(0)) Drag(*touch);
    if (pointer.IsDown()) return;
    Release(*touch, pointer.phase == PointerPhase::Ended);
    touches.erase(touch);
}

void PointerRouter::Hover(Touch& touch, SceneObject* object) {
    if (touch.hovered.Get() == object) return;
    Deliver(std::exchange(touch.hovered, object).Get(), &HoverHandler::OnPointerExit, touch.event);
    Deliver(object, &HoverHandler::OnPointerEnter, touch.event);
}

void PointerRouter::Press(Touch& touch) {
    SceneObject* hit = touch.event.hit.Get();
    touch.pressed = FindHandler<PressHandler>(hit);
    touch.clickTarget = FindHandler<ClickHandler>(hit);
    touch.event.dragTarget = FindHandler<DragHandler>(hit);
    Deliver(touch.pressed.Get(), &PressHandler::OnPointerDown, touch.event);
    Deliver(touch.event.dragTarget.Get(), &DragHandler::OnPotentialDrag, touch.event);
}

void PointerRouter::Drag(Touch& touch) const {
    PointerEvent& event = touch.event;
    if (!event.dragTarget) return;
    if (!event.dragging) {
        if (glm::distance(event.position, event.pressPosition) < dragThreshold) return;
        event.dragging = true;
        Deliver(event.dragTarget.Get(), &DragHandler::OnBeginDrag, event);
        if (touch.clickTarget != event.dragTarget) touch.clickTarget = nullptr;
        if (touch.pressed != event.dragTarget) {
            Deliver(std::exchange(touch.pressed, nullptr).Get(), &PressHandler::OnPointerUp, event);
        }
    }
    Deliver(event.dragTarget.Get(), &DragHandler::OnDrag, event);
}

void PointerRouter::Release(Touch& touch, bool mayClick) {
    const PointerEvent& event = touch.event;
    Deliver(touch.pressed.Get(), &PressHandler::OnPointerUp, event);
    if (mayClick && FindHandler<ClickHandler>(event.hit.Get()) == touch.clickTarget.Get()) {
        Deliver(touch.clickTarget.Get(), &ClickHandler::OnPointerClick, event);
    }
    if (event.dragging) Deliver(event.dragTarget.Get(), &DragHandler::OnEndDrag, event);
    Hover(touch, nullptr);
}

PointerRouter& UiPointers() {
    return Global<PointerRouter>();
}

}  // namespace engine
