#pragma once

#include "engine/canvas/layout_group.hpp"

namespace engine {

/// Lines the children up along one axis. They keep their own sizes unless the group controls them, in which case each
/// gets what it prefers, less when room is short and more when it is flexible.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { SetForLayout(spacing, value); }
    /// Whether every child counts as flexible in height, and so takes a share of the spare room.
    void SetExpandHeight(bool value) { SetForLayout(expandHeight, value); }

    bool ControlsSize(Axis axis) const override { return axis == AxisX ? controlWidth : controlHeight; }
    LayoutSizes Measure(Axis axis) override;
    void Arrange(Axis axis) override;

protected:
    explicit LineLayout(Axis direction) : direction(direction) {}

private:
    LayoutSizes SizesOf(const UiRect& child, Axis axis) const;
    void PlaceInSlot(UiRect& child, Axis axis, float start, float length) const;

    Axis direction;
    float spacing = 0;
    bool controlWidth = false;
    bool controlHeight = false;
    bool expandWidth = false;
    bool expandHeight = false;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(AxisX) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(AxisY) {}
};

}  // namespace engine
