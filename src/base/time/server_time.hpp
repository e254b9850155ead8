#pragma once

#include "engine/core/clock.hpp"
#include "engine/core/routine.hpp"

/// The time as the time service tells it, run on by the engine's real time. Local times are written as if they were
/// UTC, like the engine's.
namespace ORVIK::Time::ServerTime {

/// Local time; the device's until a fetch has succeeded.
engine::CalendarTime Now();
/// Asks once, with no time limit. With no address set, the device's clock stays without a word.
engine::Routine FetchNow();

bool IsFetchedServerTime();
/// Whether the last fetch failed on the server's certificate.
extern bool isCACertificateError;
/// What the server's clock showed when the application started, by the last fetch that succeeded.
extern engine::CalendarTime gameStartLocalTime;
extern engine::CalendarTime gameStartUtcTime;

/// From Unix seconds.
engine::CalendarTime ParseToLocalTime(double time);
engine::CalendarTime ParseToUtcTime(double time);

}  // namespace ORVIK::Time::ServerTime
