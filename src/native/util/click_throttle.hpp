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
    engine::StringMap<double> lastAccepted;
};

}  // namespace ORVIK
