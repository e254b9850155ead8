#pragma once

#include "engine/canvas/pointer_event.hpp"
#include "engine/canvas/ui_component.hpp"

namespace engine {

/// Something that the player operates. It takes pointers over its whole rectangle, with a graphic of its own or
/// without. Its graphics sink towards its middle while it is held, which leaves its transform and its hit area alone,
/// and are grey while it isn't interactable.
class Widget : public UiComponent, public PressHandler {
public:
    static void Describe(Fields<Widget>& fields);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// 1 for a subclass that answers a press in its own way.
    void SetPressScale(float value) { pressScale = value; }

    float ShownScale() const;
    bool LooksDisabled() const { return !interactable && greyWhenDisabled; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void PassDown(UiEntry& entry) override;

    bool interactable = true;
    bool greyWhenDisabled = true;
    float pressScale = 0.93f;
    bool held = false;
    std::optional<double> releaseTime;
};

}  // namespace engine
