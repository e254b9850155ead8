#pragma once

#include <cmath>
#include <string>

#include "engine/core/strings.hpp"

namespace torvane {

/// Rounded to two decimals, halves to even, without trailing zeros.
inline std::string HundredthsText(float number) {
    return engine::FloatText(static_cast<float>(std::nearbyint(number * 100.0) / 100));
}

}  // namespace torvane
