#pragma once

#include "engine/canvas/ui_component.hpp"

namespace engine {

/// Scales the canvas on its object so that the screen is as many units wide, or high, as the reference resolution.
class CanvasScaler final : public UiComponent {
public:
    static void Describe(Fields<CanvasScaler>& fields);

    Vec2 ReferenceResolution() const { return referenceResolution; }
    /// 0 matches the width and 1 the height. Unless it is set, the whole reference resolution is kept in view.
    std::optional<float> Match() const { return match; }
    void SetMatch(float value);

    float ScaleFor(Vec2 screenSize) const;

private:
    Vec2 referenceResolution{1080, 1920};
    std::optional<float> match;
};

}  // namespace engine
