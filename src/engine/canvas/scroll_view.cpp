#include "engine/canvas/scroll_view.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/rect_clip.hpp"
#include "engine/core/clock.hpp"

namespace engine {
namespace {

const RegisterComponents<ScrollView> registration;

/// Offsets count rightward and downward, positions the other way along x.
constexpr Vec2 OffsetToPosition{-1, 1};
/// The share of a drag that the content follows beyond its ends.
constexpr float OverscrollGive = 0.35f;
// The rates of exponential decays, for each second.
constexpr float Friction = 2.5f;
constexpr float OverscrollFriction = 30;
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 20;
// In units, and units a second.
constexpr float RestDistance = 0.25f;
constexpr float RestSpeed = 8;
constexpr float WheelStep = 150;

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::content)
        .Add("scrollbar", &ScrollView::scrollbar)
        .Add("horizontal", &ScrollView::horizontal)
        .Add("vertical", &ScrollView::vertical);
}

void ScrollView::SetDirections(bool alongX, bool alongY) {
    horizontal = alongX;
    vertical = alongY;
}

Vec2 ScrollView::Offset() const {
    const Rect view = Viewport().LocalRect();
    const Rect area = content->LocalRect();
    const Vec2 at = content->GetTransform().LocalPosition();
    return {view.x - (at.x + area.x), at.y + area.Max().y - view.Max().y};
}

void ScrollView::SetOffset(Vec2 offset) {
    velocity = Vec2(0);
    MoveTo(Clamped(offset));
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (grip) return;
    lastOffset = Offset();
    grip = {event.pointerId, ScreenToLocal(Viewport(), event.position - event.delta), lastOffset};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!grip || grip->pointerId != event.pointerId) return;
    const Vec2 wanted = grip->offset + (ScreenToLocal(Viewport(), event.position) - grip->point) * OffsetToPosition;
    MoveTo(Lerp(Clamped(wanted), wanted, OverscrollGive));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (grip && grip->pointerId == event.pointerId) grip.reset();
}

void ScrollView::OnWheel(float notches) {
    SetOffset(Offset() - notches * WheelStep * (vertical ? Vec2(0, 1) : Vec2(1, 0)));
}

void ScrollView::OnEnabled() {
    UiComponent::OnEnabled();
    HitArea::Ensure(Owner());
    Viewport().Owner().GetOrAddComponent<RectClip>();
}

void ScrollView::OnDisabled() {
    UiComponent::OnDisabled();
    grip.reset();
    velocity = Vec2(0);
}

void ScrollView::OnUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!content || seconds <= 0) return;
    if (grip) {
        const Vec2 moved = Offset() - lastOffset;
        lastOffset += moved;
        velocity = Lerp(moved / seconds, velocity, std::exp(-VelocitySmoothing * seconds));
    } else {
        Glide(seconds);
    }
    if (scrollbar) {
        const Axis axis = vertical ? AxisY : AxisX;
        scrollbar->SetSize(Viewport().Size()[axis] / content->Size()[axis]);
        scrollbar->SetValue(Offset()[axis] / Range()[axis]);
    }
}

Vec2 ScrollView::Range() const {
    return glm::max(content->Size() - Viewport().Size(), 0.0f);
}

void ScrollView::MoveTo(Vec2 offset) {
    const Vec2 step = (offset - Offset()) * Vec2(horizontal, vertical);
    content->SetAnchoredPosition(content->AnchoredPosition() + step * OffsetToPosition);
}

void ScrollView::Glide(float seconds) {
    Vec2 offset = Offset() + velocity * seconds;
    const Vec2 inside = Clamped(offset);
    bool moving = false;
    for (const Axis axis : {AxisX, AxisY}) {
        const float beyond = offset[axis] - inside[axis];
        const bool stretched = Scrolls(axis) && std::abs(beyond) > RestDistance;
        moving |= stretched || velocity[axis] != 0;
        offset[axis] = inside[axis] + (stretched ? beyond * std::exp(-SpringRate * seconds) : 0);
        velocity[axis] *= std::exp(-(stretched ? OverscrollFriction : Friction) * seconds);
        if (std::abs(velocity[axis]) < RestSpeed) velocity[axis] = 0;
    }
    if (moving) MoveTo(offset);
}

}  // namespace engine
