#pragma once

#include "engine/canvas/widget.hpp"
#include "engine/scene/bound_event.hpp"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on, and unless told otherwise doesn't let the player switch that one off.
class ToggleGroup final : public UiComponent {
public:
    static void Describe(Fields<ToggleGroup>& fields);

private:
    friend class Toggle;

    bool allowSwitchOff = false;
    Ref<Toggle> current;
};

/// A widget that a tap switches on and off. It belongs to the nearest group above it, if there is one.
class Toggle : public Widget, public ClickHandler {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return isOn; }
    /// A change is announced, after that of the toggle which it switches off.
    void SetOn(bool value);

    void OnPointerClick(const PointerEvent& event) override;

    BoundEvent<bool> onValueChanged;

protected:
    void OnEnabled() override;

private:
    ToggleGroup* Group() const { return Owner().GetComponentInParent<ToggleGroup>(); }
    void Apply();

    bool isOn = false;
    Ref<SceneObject> whenOn;
    Ref<SceneObject> whenOff;
};

}  // namespace engine
