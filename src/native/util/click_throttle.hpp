#pragma once

#include <string_view>

#include "engine/core/strings.hpp"

namespace ORVIK {

/// Refuses a click that follows the last accepted one of the same key too soon, by the real-time clock.
class ClickThrottle {
public:
    static constexpr std::string_view DefaultKey = "_default_";

    bool CanClick(std::string_view key, float gapSeconds);

private:
    /// Seconds of real time since start-up, of the last accepted click of each key.
    engine::StringMap<float> lastAccepted;
};

}  // namespace ORVIK
