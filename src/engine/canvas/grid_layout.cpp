/*
 * Works out a grid's columns and rows from its member count, then uses that shape both to measure
 * the grid and to place the children. The shape is computed afresh each time, and a flexible one
 * depends on the width, so the height comes out right only once the width is settled.
 */
#include "engine/canvas/grid_layout.hpp"

namespace engine {
namespace {

const RegisterComponents<GridLayout> registration;

int DivideUp(int count, int by) {
    return (count + by - 1) / by;
}

}  // namespace

Vec2i GridShape(GridConstraint constraint, int constraintCount, int cellCount, float width, float cellWidth,
                float gap) {
    if (cellCount == 0) return {0, 0};
    // The small extra keeps a row that fits exactly from losing a cell to rounding.
    const int wanted =
        constraint == GridConstraint::Flexible ? ToInt((width + gap + 0.01f) / (cellWidth + gap)) : constraintCount;
    // With a width of 320, cells of 100 and a gap of 10, 330.01 / 110 gives 3 columns, and 7 cells
    // then take 3 rows. The clamp also keeps a count of zero from reaching the division.
    const int lines = std::clamp(wanted, 1, cellCount);
    return constraint == GridConstraint::FixedRowCount ? Vec2i(DivideUp(cellCount, lines), lines)
                                                       : Vec2i(lines, DivideUp(cellCount, lines));
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>()
        .Add("cellSize", &GridLayout::cellSize)
        .Add("spacing", &GridLayout::spacing)
        .Add("constraint", &GridLayout::constraint)
        .Add("constraintCount", &GridLayout::constraintCount);
}

LayoutSizes GridLayout::Measure(Axis axis) {
    const float length = LengthOf(axis, Shape()[axis]) + Padding().Total()[axis];
    return {length, length};
}

void GridLayout::Arrange(Axis axis) {
    const Vec2i shape = Shape();
    const float start = StartOf(axis, LengthOf(axis, shape[axis]));
    int index = 0;
    for (UiRect* child : Members()) {
        const auto cell = static_cast<float>(axis == AxisX ? index % shape.x : index / shape.x);
        child->SetInsetAndSize(axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    }
}

Vec2i GridLayout::Shape() {
    const auto count = static_cast<int>(Members().size());
    return GridShape(constraint, constraintCount, count, Room(AxisX), cellSize.x, spacing.x);
}

float GridLayout::LengthOf(Axis axis, int cells) const {
    // Gaps lie only between cells, so the last is taken off: 3 * 110 - 10 = 320.
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

}  // namespace engine
