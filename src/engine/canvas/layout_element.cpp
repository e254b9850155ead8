/*
 * Replaces, axis by axis, the sizes that MeasureObject has gathered for an object.
 */
#include "engine/canvas/layout_element.hpp"

namespace engine {
namespace {
const RegisterComponents<LayoutElement> registration;
}

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("min", &LayoutElement::min)
        .Add("preferred", &LayoutElement::preferred)
        .Add("flexible", &LayoutElement::flexible)
        .Add("ignoreLayout", &LayoutElement::ignoreLayout);
}

void LayoutElement::Overrule(Axis axis, LayoutSizes& sizes) const {
    // Zero is a real size here: with a min of (-1, 0), the minimum width stays as measured and the
    // minimum height becomes 0.
    if (min[axis] >= 0) sizes.min = min[axis];
    if (preferred[axis] >= 0) sizes.preferred = preferred[axis];
    if (flexible[axis] >= 0) sizes.flexible = flexible[axis];
}

}  // namespace engine
