#include "native/util/click_gap.hpp"

#include <string>

#include "engine/core/clock.hpp"

namespace ORVIK {

bool PassesClickGap(engine::StringMap<float>& lastTimes, std::string_view key, float gap) {
    const auto now = static_cast<float>(engine::Time::RealTime());
    const auto [entry, isFirst] = lastTimes.try_emplace(std::string(key), now);
    if (!isFirst && now - entry->second <= gap) return false;
    entry->second = now;
    return true;
}

}  // namespace ORVIK
