/*
 * Switches toggles on and off and shows the objects that go with each state. A click and a call
 * from code both end in SetOn, which stores the state, applies it and then announces it.
 */
#include "engine/canvas/toggle.hpp"

namespace engine {
namespace {
const RegisterComponents<Toggle, ToggleGroup> registration;
}

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) {
    fields.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Inherit<Widget>()
        .Add("isOn", &Toggle::isOn)
        .Add("whenOn", &Toggle::whenOn)
        .Add("whenOff", &Toggle::whenOff)
        .Add("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool value) {
    if (std::exchange(isOn, value) == value) return;
    Apply();
    onValueChanged.Send(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const ToggleGroup* group = Group();
    if (Interactable() && (!isOn || !group || group->allowSwitchOff)) SetOn(!isOn);
}

void Toggle::OnEnabled() {
    Widget::OnEnabled();
    Apply();
}

void Toggle::Apply() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
    ToggleGroup* group = Group();
    if (!isOn || !group) return;
    // The group points to this toggle before the former one is switched off. The former's own
    // Apply then returns early, since it is no longer on, so the calls don't go back and forth.
    Toggle* former = std::exchange(group->current, this).Get();
    if (former && former != this) former->SetOn(false);
}

}  // namespace engine
