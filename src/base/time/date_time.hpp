#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/clock.hpp"
#include "engine/scene/component.hpp"

namespace ORVIK::Time {

/// A hundred nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// The clock of the rules that must not rest on the device's alone. Every start turns the cheat off and asks the time
/// service.
namespace DateTime {

/// The server's local time, shifted by the cheat offset while that is on.
engine::CalendarTime Now();

bool EnableCheatTime();
void SetEnableCheatTime(bool enabled);
/// From the preferences. Throws `std::invalid_argument` when what they hold is no integer.
Ticks TimeTickOffset();

/// The Unix epoch.
inline constexpr engine::CalendarTime _standardUtcTime{};
constexpr engine::CalendarTime StandardUtcTime() {
    return _standardUtcTime;
}

}  // namespace DateTime

/// Marks the object on which a tool may show the clock.
class TimePanel final : public engine::Component {};

}  // namespace ORVIK::Time
