/*
 * Turns presses into a drawing scale worked out on demand from two values, whether a press is held
 * and when the last one ended.
 */
#include "engine/canvas/widget.hpp"

#include "engine/canvas/draw_order.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/core/clock.hpp"

namespace engine {
namespace {
constexpr float SpringBackSeconds = 0.12f;
}

void Widget::Describe(Fields<Widget>& fields) {
    fields.Add("interactable", &Widget::interactable)
        .Add("greyWhenDisabled", &Widget::greyWhenDisabled)
        .Add("pressScale", &Widget::pressScale);
}

float Widget::ShownScale() const {
    if (held) return pressScale;
    // Unscaled time keeps the spring moving at time scale 0. With 0.93, 0.03 s after release gives
    // progress 0.25 and scale 0.9475.
    const float progress = releaseTime ? static_cast<float>(Time::UnscaledNow() - *releaseTime) / SpringBackSeconds : 1;
    return progress >= 1 ? 1 : Lerp(pressScale, 1.0f, progress);
}

void Widget::OnPointerDown(const PointerEvent&) {
    held = interactable;
}

void Widget::OnPointerUp(const PointerEvent&) {
    // An up without an accepted press leaves the release time alone, so nothing springs.
    if (std::exchange(held, false)) releaseTime = Time::UnscaledNow();
}

void Widget::OnEnabled() {
    UiComponent::OnEnabled();
    HitArea::Ensure(Owner());
}

void Widget::OnDisabled() {
    UiComponent::OnDisabled();
    held = false;
}

void Widget::PassDown(UiEntry& entry) {
    entry.widget = this;
}

}  // namespace engine
