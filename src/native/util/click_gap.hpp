#pragma once

#include <string_view>

#include "engine/core/strings.hpp"

namespace ORVIK {

/// The throttle that both click checks keep, each over a table of its own: whether a click on that key comes more than
/// `gap` seconds of real time after the last one let through, which it then becomes. The first click on a key passes.
bool PassesClickGap(engine::StringMap<float>& lastTimes, std::string_view key, float gap);

}  // namespace ORVIK
