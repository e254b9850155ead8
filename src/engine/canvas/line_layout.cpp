/*
 * Lays children out in a row or a column. Measure adds their sizes up along the line and takes the
 * largest across it; Arrange sets those totals against the length that the object really has. Both
 * ask SizesOf, so they agree on what each child wants.
 */
#include "engine/canvas/line_layout.hpp"

namespace engine {
namespace {
const RegisterComponents<HorizontalLayout, VerticalLayout> registration;
}

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Inherit<LayoutGroup>()
        .Add("spacing", &LineLayout::spacing)
        .Add("controlWidth", &LineLayout::controlWidth)
        .Add("controlHeight", &LineLayout::controlHeight)
        .Add("expandWidth", &LineLayout::expandWidth)
        .Add("expandHeight", &LineLayout::expandHeight);
}

LayoutSizes LineLayout::Measure(Axis axis) {
    const auto join = [&](float a, float b) { return axis == direction ? a + b : std::max(a, b); };
    const auto& children = Members();
    LayoutSizes total;
    for (const UiRect* child : children) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        total = {join(total.min, sizes.min), join(total.preferred, sizes.preferred),
                 join(total.flexible, sizes.flexible)};
    }
    float fixed = Padding().Total()[axis];
    // Without the check for no children, the unsigned count would wrap below zero.
    if (axis == direction && !children.empty()) fixed += spacing * static_cast<float>(children.size() - 1);
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LineLayout::Arrange(Axis axis) {
    if (axis != direction) {
        for (UiRect* child : Members()) {
            const LayoutSizes sizes = SizesOf(*child, axis);
            // Across the line each child is sized alone: a flexible one fills the room, and
            // another stops at its preferred size, though its minimum may exceed the room.
            const float wanted = sizes.flexible > 0 ? Room(axis) : std::min(Room(axis), sizes.preferred);
            const float length = std::max(wanted, sizes.min);
            PlaceInSlot(*child, axis, StartOf(axis, length), length);
        }
        return;
    }

    const LayoutSizes total = Measure(axis);
    const float own = GetRect().Size()[axis];
    // Totals of 100 and 300 in a length of 200 grant 0.5, so a child that asks for 40 to 120 gets
    // 80.
    const float granted = total.preferred > total.min ? Clamp01((own - total.min) / (total.preferred - total.min)) : 1;
    const float spare = total.flexible > 0 ? std::max(own - total.preferred, 0.0f) : 0;
    // The totals include the padding, but StartOf expects the content alone.
    float start = StartOf(axis, Lerp(total.min, total.preferred, granted) + spare - Padding().Total()[axis]);
    for (UiRect* child : Members()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        float length = granted < 1 ? Lerp(sizes.min, sizes.preferred, granted) : sizes.preferred;
        // Weights of 1 and 2 split a spare 90 into 30 and 60.
        if (spare > 0) length += spare * sizes.flexible / total.flexible;
        PlaceInSlot(*child, axis, start, length);
        start += length + spacing;
    }
}

LayoutSizes LineLayout::SizesOf(const UiRect& child, Axis axis) const {
    const float own = child.Size()[axis];
    // A size that the layout doesn't control is both minimum and preferred, so a tight line won't
    // shrink its slot.
    LayoutSizes sizes = ControlsSize(axis) ? MeasureObject(child.Owner(), axis) : LayoutSizes{own, own};
    if (axis == AxisX ? expandWidth : expandHeight) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LineLayout::PlaceInSlot(UiRect& child, Axis axis, float start, float length) const {
    // An expanded slot can be longer than its child: a child of 100 in a slot of 200 moves by 50
    // at a share of 0.5.
    const float size = ControlsSize(axis) ? length : child.Size()[axis];
    child.SetInsetAndSize(axis, start + (length - size) * AlignmentShare(axis), size);
}

}  // namespace engine
