#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/pointer_event.hpp"
#include "engine/canvas/ui_component.hpp"
#include "engine/core/listeners.hpp"

namespace ORVIK::MODULE {

/// An element that the player drags about, and that goes to its parent's nearest edge when it is let go. It is anchored
/// at the parent's centre.
class FloatingGraphic final : public engine::UiComponent, public engine::DragHandler {
public:
    using AdhereEvent = engine::Listeners<engine::Ref<engine::UiRect>>;

    static void Describe(engine::Fields<FloatingGraphic>& fields) { fields.Add("offset", &FloatingGraphic::offset); }

    AdhereEvent OnAdhereLeft;
    AdhereEvent OnAdhereRight;
    AdhereEvent OnAdhereUp;
    AdhereEvent OnAdhereDown;
    engine::Listeners<engine::PointerEvent> onPotentialDrag;
    /// Added to the places of the left, top, right and bottom edges.
    engine::Vec4 offset{0};

private:
    void OnStart() override;
    void OnPotentialDrag(const engine::PointerEvent& event) override { onPotentialDrag.Send(event); }
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent&) override { AdhereEdge(); }

    void AdhereEdge();
    engine::Routine Move(engine::Vec2 target, const AdhereEvent* callback);

    /// The canvas on the root object of the element's hierarchy, found when it starts.
    engine::Ref<engine::Canvas> canvas;
};

}  // namespace ORVIK::MODULE
