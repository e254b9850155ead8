#pragma once

#include "engine/canvas/ui_component.hpp"

namespace engine {

/// Gives its rectangle the size that the object's content prefers, along the chosen axes.
class SizeFitter final : public UiComponent {
public:
    static void Describe(Fields<SizeFitter>& fields);

    void Fit(Axis axis);

private:
    bool width = false;
    bool height = false;
};

}  // namespace engine
