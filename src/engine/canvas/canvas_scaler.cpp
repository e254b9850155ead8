/*
 * Works out how many pixels a canvas unit covers, which Canvas::Fit asks for.
 */
#include "engine/canvas/canvas_scaler.hpp"

#include "engine/canvas/canvas.hpp"

namespace engine {
namespace {
const RegisterComponents<CanvasScaler> registration;
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("referenceResolution", &CanvasScaler::referenceResolution).Add("match", &CanvasScaler::match);
}

void CanvasScaler::SetMatch(float value) {
    match = value;
    if (auto* canvas = Owner().GetComponent<Canvas>()) canvas->Fit();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceResolution;
    // For a reference of 1080 by 1920 and a screen of 1080 by 2400 the ratios are 1 and 1.25:
    // unset gives 1, a match of 1 gives 1.25, and 0.5 about 1.12.
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

}  // namespace engine
