/*
 * Picks the children that a layout group places and finds where its content starts.
 */
#include "engine/canvas/layout_group.hpp"

#include "engine/canvas/layout_element.hpp"

namespace engine {

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::padding).Add("align", &LayoutGroup::alignment);
}

const std::vector<UiRect*>& LayoutGroup::Members() {
    members.clear();
    for (const SceneObject* child : Owner().Children()) {
        auto* childRect = child->ActiveSelf() ? child->GetComponent<UiRect>() : nullptr;
        if (!childRect) continue;
        const auto* element = child->GetComponent<LayoutElement>();
        // A disabled element can't take its child out of the layout.
        if (!element || !element->Enabled() || !element->IgnoresLayout()) members.push_back(childRect);
    }
    return members;
}

float LayoutGroup::StartOf(Axis axis, float length) const {
    // With a leading padding of 10, a room of 300, a length of 100 and a share of 0.5, content
    // starts at 10 + 200 * 0.5 = 110.
    return padding.Leading()[axis] + (Room(axis) - length) * AlignmentShare(axis);
}

}  // namespace engine
