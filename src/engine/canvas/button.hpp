#pragma once

#include "engine/canvas/widget.hpp"
#include "engine/scene/bound_event.hpp"

namespace engine {

/// A widget that is tapped.
class Button : public Widget, public ClickHandler {
public:
    static void Describe(Fields<Button>& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    BoundEvent<> onClick;
    /// For a button that acts for as long as it is held.
    BoundEvent<> onPress;
    BoundEvent<> onRelease;
};

}  // namespace engine
