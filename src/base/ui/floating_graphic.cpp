/*
 * Moves an element with the pointer, then sends it to the closest parent edge, both at the start
 * and after a drag. `AdhereEdge` picks the edge and its event, and `Move` applies them a frame
 * later.
 */
#include "base/ui/floating_graphic.hpp"

#include "engine/canvas/canvas.hpp"

namespace ORVIK::MODULE {
namespace {
const engine::RegisterComponents<FloatingGraphic> registration;
}

using engine::Vec2;

void FloatingGraphic::OnDrag(const engine::PointerEvent& event) {
    // A step that hasn't moved leaves the element where it is.
    if (glm::dot(event.delta, event.delta) < 1e-10f) return;
    // Turns screen pixels into canvas units: at a scale of 2, a 10-pixel step moves it by 5.
    if (canvas) GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() + event.delta / canvas->ScaleFactor());
}

void FloatingGraphic::OnStart() {
    canvas = engine::Canvas::RootOf(Owner());
    AdhereEdge();
}

void FloatingGraphic::AdhereEdge() {
    const engine::UiRect* parent = GetRect().ParentRect();
    if (!parent) return;
    const Vec2 half = parent->Size() / 2.0f;
    const Vec2 at = GetRect().AnchoredPosition();
    const bool left = at.x <= 0;
    const bool top = at.y > 0;
    // With no offset, a parent of 800 by 600 and the element at (-100, 250), the edges are -400
    // and 300. The top is 50 away against 300, so it goes up.
    const Vec2 edge(left ? offset.x - half.x : half.x + offset.z, top ? half.y + offset.y : offset.w - half.y);
    if (std::abs(edge.x - at.x) <= std::abs(edge.y - at.y)) {
        StartRoutine(Move({edge.x, at.y}, left ? &OnAdhereLeft : &OnAdhereRight));
    } else {
        StartRoutine(Move({at.x, edge.y}, top ? &OnAdhereUp : &OnAdhereDown));
    }
}

engine::Routine FloatingGraphic::Move(Vec2 target, const AdhereEvent* callback) {
    co_await engine::NextFrame();
    GetRect().SetAnchoredPosition(target);
    callback->Send(GetRect());
}

}  // namespace ORVIK::MODULE
