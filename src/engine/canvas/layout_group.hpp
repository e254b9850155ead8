#pragma once

#include <vector>

#include "engine/canvas/layout.hpp"
#include "engine/canvas/ui_component.hpp"

namespace engine {

/// Places the active children of its object, anchoring them to its top left corner. Switched off, it leaves them where
/// they are.
class LayoutGroup : public UiComponent, public LayoutSource {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    const Margins& Padding() const { return padding; }
    void SetPadding(const Margins& value) { SetForLayout(padding, value); }
    void SetAlignment(Alignment value) { SetForLayout(alignment, value); }

    /// Whether it sets the children's sizes as well as their places.
    virtual bool ControlsSize(Axis axis) const = 0;
    virtual void Arrange(Axis axis) = 0;

protected:
    /// The children that take part. Valid until the next call.
    const std::vector<UiRect*>& Members();
    /// The length inside the padding.
    float Room(Axis axis) const { return GetRect().Size()[axis] - padding.Total()[axis]; }
    float AlignmentShare(Axis axis) const { return LeadingShare(alignment)[axis]; }
    /// How far from the left or top edge something of that length starts.
    float StartOf(Axis axis, float length) const;

private:
    Margins padding;
    Alignment alignment = Alignment::TopLeft;
    std::vector<UiRect*> members;
};

}  // namespace engine
