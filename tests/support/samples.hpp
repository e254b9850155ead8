#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/math.hpp"

namespace support {

using Samples = std::span<const engine::Vec2>;

/// The loudest left and the loudest right sample.
inline engine::Vec2 Peak(Samples samples) {
    engine::Vec2 peak(0);
    for (const engine::Vec2& frame : samples) peak = glm::max(peak, glm::abs(frame));
    return peak;
}

/// From the first frame that isn't silent to the last.
inline Samples Sounding(Samples samples) {
    while (!samples.empty() && samples.front() == engine::Vec2(0)) samples = samples.subspan(1);
    while (!samples.empty() && samples.back() == engine::Vec2(0)) samples = samples.first(samples.size() - 1);
    return samples;
}

}  // namespace support
