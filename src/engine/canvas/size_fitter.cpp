/*
 * Measures what the owner's content prefers and sets the rectangle to it, leaving an axis that
 * isn't chosen as it was.
 */
#include "engine/canvas/size_fitter.hpp"

#include "engine/canvas/layout.hpp"

namespace engine {
namespace {
const RegisterComponents<SizeFitter> registration;
}

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    fields.Add("width", &SizeFitter::width).Add("height", &SizeFitter::height);
}

void SizeFitter::Fit(Axis axis) {
    if (axis == AxisX ? width : height) GetRect().SetSize(axis, MeasureObject(Owner(), axis).preferred);
}

}  // namespace engine
