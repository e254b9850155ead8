#pragma once

#include "engine/canvas/pointer_event.hpp"
#include "engine/canvas/ui_component.hpp"
#include "engine/scene/bound_event.hpp"

namespace engine {

/// A value between two limits, shown from left to right. With a handle the player can drag it; without one it is a
/// progress bar, which lets pointers through.
class Slider final : public UiComponent, public PressHandler, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    float GetValue() const { return value; }
    /// Clamped to the limits. A change is announced.
    void SetValue(float wanted);

    bool TakesPointers() const override { return static_cast<bool>(handle); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    BoundEvent<float> onValueChanged;

private:
    void OnEnabled() override;
    void Show();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    /// An image with a fill, or else a rectangle whose right anchor is moved.
    Ref<UiRect> fill;
    Ref<UiRect> handle;
};

}  // namespace engine
