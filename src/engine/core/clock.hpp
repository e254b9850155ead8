#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

using CalendarTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// Where the engine reads the time that passes outside the game. Any thread may read it.
class ClockSource {
public:
    virtual ~ClockSource() = default;

    /// Seconds since start-up, always above 0.
    virtual double RealSeconds() const = 0;
    virtual CalendarTime UtcNow() const = 0;
    /// What to add to that moment to get the local wall-clock time.
    virtual std::chrono::seconds UtcOffset(CalendarTime moment) const = 0;
    virtual void OnFrameBegan(double /*elapsedSeconds*/) {}
};

/// A clock that moves only with the frames and when told, for tests and play scripts. It lives in UTC.
class ManualClock final : public ClockSource {
public:
    double RealSeconds() const override { return seconds; }
    CalendarTime UtcNow() const override;
    std::chrono::seconds UtcOffset(CalendarTime) const override { return {}; }
    void OnFrameBegan(double elapsedSeconds) override { Advance(elapsedSeconds); }

    void Advance(double by) { seconds += by; }
    void SetUtcNow(CalendarTime now);

private:
    std::atomic<double> seconds = 1;
    std::atomic<CalendarTime> origin{std::chrono::sys_days(std::chrono::year(2025) / 1 / 15) + std::chrono::hours(12)};
};

/// The engine's clocks. Game time is scaled and stands still within a frame; real time does neither.
namespace Time {

std::int64_t FrameCount();
/// Scaled seconds between the start of the last frame and this one's.
float DeltaTime();
float UnscaledDeltaTime();
/// Scaled seconds since start-up.
double Now();
double UnscaledNow();
float Scale();
void SetScale(float scale);

double RealTime();
CalendarTime UtcNow();
/// The local wall-clock time, written as if it were UTC so that `<chrono>` can split it into a date.
CalendarTime LocalNow();
std::chrono::seconds UtcOffset(CalendarTime moment);

void SetSource(std::shared_ptr<ClockSource> source);
void BeginFrame(float elapsedSeconds);

}  // namespace Time
}  // namespace engine
