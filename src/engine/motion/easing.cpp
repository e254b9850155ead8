/*
 * Turns a share of time into a share of the way. Only the shapes that start slowly are written
 * out; `Out` and `InOut` mirror them to make the rest, and `Eased` picks one.
 */
#include "engine/motion/easing.hpp"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    // Overshoots by a tenth.
    constexpr float Swing = 1.70158f;
    // Negative at first: at 0.5 it gives 0.25 * (1.351 - 1.702) = -0.088, so callers must bear
    // values outside 0 to 1.
    return t * t * ((Swing + 1) * t - Swing);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    // Two half-size copies meet at 0.5: `Quad` gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Keeps the ends free of rounding, and holds them for times outside the range.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
    }
    return t;
}

}  // namespace engine
