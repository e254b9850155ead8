#pragma once

#include "engine/canvas/ui_rect.hpp"

namespace engine {

/// What an object asks for along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    /// Its weight when spare room is shared out.
    float flexible = 0;
};

/// A component whose content has a size. Widths are settled before any height is asked for.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual LayoutSizes Measure(Axis axis) = 0;
};

/// What the object's layout group asks for, or else its graphic, overruled by its `LayoutElement`.
LayoutSizes MeasureObject(const SceneObject& object, Axis axis);

/// Has the groups and fitters that depend on the object run before the frame is drawn.
void MarkLayoutDirty(const SceneObject& object);
/// Runs the groups and fitters at and below the object at once.
void RebuildLayoutNow(SceneObject& object);
/// Does at once all that was put off to the frame's layout phase.
void FlushLayout();

}  // namespace engine
