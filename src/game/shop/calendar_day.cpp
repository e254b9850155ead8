/*
 * Converts between the saved year, month and day and the calendar types of `std::chrono`, so that
 * the shop can count in whole calendar days. `IsPossibleDate` is the check for dates read from a
 * save, before the other functions calculate with them.
 */
#include "game/shop/calendar_day.hpp"

#include <fmt/format.h>

#include "base/time/date_time.hpp"

namespace torvane {
namespace {

std::chrono::year_month_day Split(const ShortTimeT& day) {
    return std::chrono::year(day.Year()) / day.Month() / day.Day();
}

}  // namespace

ShortTimeT RefreshToday(const Velmora::AbstractLogger& logger) {
    // The time of day is dropped, so a new day starts at midnight.
    const std::chrono::year_month_day now(std::chrono::floor<std::chrono::days>(ORVIK::Time::DateTime::Now()));
    const ShortTimeT today(int{now.year()}, static_cast<int>(unsigned{now.month()}),
                           static_cast<int>(unsigned{now.day()}));
    logger.Log(fmt::format("RefreshToday {}//{}//{}", today.Year(), today.Month(), today.Day()));
    return today;
}

std::chrono::sys_days ShortTimeToDate(const ShortTimeT& day) {
    return Split(day);
}

int DaysBetween(const ShortTimeT& from, const ShortTimeT& to) {
    // From 28 February to 1 March is 2 in a leap year and 1 otherwise.
    return static_cast<int>((ShortTimeToDate(to) - ShortTimeToDate(from)).count());
}

bool IsPossibleDate(const ShortTimeT* day) {
    // The calendar's types would wrap a value that is far out of range into it.
    const auto within = [](int value, int highest) { return value >= 1 && value <= highest; };
    // The null test has to come first. `ok()` then refuses what the plain ranges let through, such
    // as 30 February.
    return day && within(day->Year(), 9999) && within(day->Month(), 12) && within(day->Day(), 31) && Split(*day).ok();
}

}  // namespace torvane
