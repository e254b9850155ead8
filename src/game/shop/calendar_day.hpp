#pragma once

#include <chrono>

#include "framework/core/members.hpp"
#include "gamedata/records/records.hpp"

namespace torvane {

/// The date of the time service's local time, which is logged under the caller's tag.
ShortTimeT RefreshToday(const Velmora::AbstractLogger& logger);

std::chrono::sys_days ShortTimeToDate(const ShortTimeT& day);
/// Negative when the clock has gone back.
int DaysBetween(const ShortTimeT& from, const ShortTimeT& to);
/// False also for a date that is absent.
bool IsPossibleDate(const ShortTimeT* day);

}  // namespace torvane
