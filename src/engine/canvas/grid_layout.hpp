#pragma once

#include "engine/canvas/layout_group.hpp"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// The columns and rows that `cellCount` cells take. A flexible grid has as many columns as fit into `width`.
Vec2i GridShape(GridConstraint constraint, int constraintCount, int cellCount, float width, float cellWidth, float gap);

/// Gives the children one size and places them row by row.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 CellSize() const { return cellSize; }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { SetForLayout(spacing, value); }

    bool ControlsSize(Axis) const override { return true; }
    LayoutSizes Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    Vec2i Shape();
    float LengthOf(Axis axis, int cells) const;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

}  // namespace engine
