/*
 * Keeps a value within its limits and shows it through the anchors of the handle and the fill. A
 * press or drag is turned into a value by where it lies along the handle's parent, the track, and
 * goes through SetValue, so it is clamped and announced like one set by code.
 */
#include "engine/canvas/slider.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/image.hpp"

namespace engine {
namespace {
const RegisterComponents<Slider> registration;
}

void Slider::Describe(Fields<Slider>& fields) {
    fields.Add("value", &Slider::value)
        .Add("minValue", &Slider::minValue)
        .Add("maxValue", &Slider::maxValue)
        .Add("fill", &Slider::fill)
        .Add("handle", &Slider::handle)
        .Add("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float wanted) {
    const float clamped = wanted > minValue ? std::min(wanted, maxValue) : minValue;
    // Nothing is shown anew or sent when the clamped value stays the same, as when a drag goes on
    // past the track's end.
    if (std::exchange(value, clamped) == clamped) return;
    Show();
    onValueChanged.Send(clamped);
}

void Slider::OnDrag(const PointerEvent& event) {
    const UiRect& track = *handle->ParentRect();
    SetValue(Lerp(minValue, maxValue, (ScreenToLocal(track, event.position).x - track.LocalRect().x) / track.Width()));
}

void Slider::OnEnabled() {
    UiComponent::OnEnabled();
    if (handle) HitArea::Ensure(Owner());
    Show();
}

void Slider::Show() {
    // With limits 10 and 20 a value of 15 gives 0.5. Equal limits give 0 instead of a division by
    // zero.
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
    if (!fill) return;
    if (auto* image = fill->Owner().GetComponent<Image>(); image && image->Fill() != ImageFill::None) {
        image->SetFillAmount(share);
    } else {
        fill->SetAnchors(fill->AnchorMin(), {share, fill->AnchorMax().y});
    }
}

}  // namespace engine
