/*
 * Passes pointer events on to bound events, after the base widget has handled a press or a
 * release.
 */
#include "engine/canvas/button.hpp"

namespace engine {
namespace {
const RegisterComponents<Button> registration;
}

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Widget>()
        .Add("onClick", &Button::onClick)
        .Add("onPress", &Button::onPress)
        .Add("onRelease", &Button::onRelease);
}

void Button::OnPointerDown(const PointerEvent& event) {
    Widget::OnPointerDown(event);
    if (Interactable()) onPress.Send();
}

void Button::OnPointerUp(const PointerEvent& event) {
    Widget::OnPointerUp(event);
    // Sent without asking Interactable, so what onPress began still gets its end when the button
    // is disabled while held.
    onRelease.Send();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (Interactable()) onClick.Send();
}

}  // namespace engine
