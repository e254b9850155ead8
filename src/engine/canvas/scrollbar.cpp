/*
 * Turns a value and a size, both kept from 0 to 1, into the anchors of the handle whenever either
 * is set.
 */
#include "engine/canvas/scrollbar.hpp"

namespace engine {
namespace {
const RegisterComponents<Scrollbar> registration;
}

void Scrollbar::Describe(Fields<Scrollbar>& fields) {
    fields.Add("value", &Scrollbar::value)
        .Add("size", &Scrollbar::size)
        .Add("vertical", &Scrollbar::vertical)
        .Add("handle", &Scrollbar::handle);
}

void Scrollbar::SetValue(float wanted) {
    value = wanted > 0 ? Clamp01(wanted) : 0;
    Show();
}

void Scrollbar::SetSize(float wanted) {
    size = wanted > 0 ? Clamp01(wanted) : 0;
    Show();
}

void Scrollbar::OnEnabled() {
    UiComponent::OnEnabled();
    Show();
}

void Scrollbar::Show() {
    if (!handle) return;
    // The value spreads over the room that the handle leaves free: at size 0.25 and value 0.5 it
    // covers 0.375 to 0.625 of the track.
    const float start = value * (1 - size);
    if (vertical) {
        handle->SetAnchors({0, 1 - start - size}, {1, 1 - start});
    } else {
        handle->SetAnchors({start, 0}, {start + size, 1});
    }
}

}  // namespace engine
