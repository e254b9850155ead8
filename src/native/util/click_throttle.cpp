#include "native/util/click_throttle.hpp"

#include "engine/core/clock.hpp"

namespace ORVIK {

bool ClickThrottle::CanClick(std::string_view key, float gapSeconds) {
    const auto now = static_cast<float>(engine::Time::RealTime());
    const auto [entry, isFirst] = lastAccepted.try_emplace(std::string(key), now);
    if (!isFirst && now - entry->second <= gapSeconds) return false;
    entry->second = now;
    return true;
}

}  // namespace ORVIK
