#pragma once

#include "engine/canvas/ui_component.hpp"

namespace engine {

/// What lies at and below its object is drawn and hit only inside its rectangle.
class RectClip final : public UiComponent {
public:
    /// In pixels, within the clips above it as of the last draw order.
    Rect ScreenArea(const Mat4& worldToScreen) const;

private:
    void PassDown(UiEntry& entry) override;

    Ref<RectClip> outer;
};

/// Without a size when they don't meet.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace engine
