/*
 * Keeps the frame-based game time and passes questions about real and calendar time to a
 * replaceable source. BeginFrame is the one place that advances the frame values; the getters read
 * what it left, so they agree throughout a frame. All of it lives in one global Clocks.
 */
#include "engine/core/clock.hpp"

#include <algorithm>
#include <ctime>

#include "engine/core/global.hpp"

namespace engine {
namespace {

using std::chrono::milliseconds;

class SystemClock final : public ClockSource {
public:
    double RealSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    CalendarTime UtcNow() const override { return std::chrono::floor<milliseconds>(std::chrono::system_clock::now()); }

    std::chrono::seconds UtcOffset(CalendarTime moment) const override {
        const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
        std::tm local{};
        // Falls back to UTC when the system can't convert the moment. The offset is asked for per
        // moment because daylight saving changes it.
        return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
    }

private:
    // Starts a millisecond in the past so that even the first reading is above 0.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now() - milliseconds(1);
};

/// The game's clocks: where they read the time, and what the current frame has been given.
struct Clocks {
    std::shared_ptr<ClockSource> source = std::make_shared<SystemClock>();
    std::int64_t frameCount = 0;
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
};

milliseconds ToMilliseconds(double seconds) {
    return std::chrono::round<milliseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace

CalendarTime ManualClock::UtcNow() const {
    return origin.load() + ToMilliseconds(seconds);
}

void ManualClock::SetUtcNow(CalendarTime now) {
    // Stores the origin rather than the time itself, so later advances still count: with 5 seconds
    // on the clock, setting 12:00:00 stores 11:59:55.
    origin = now - ToMilliseconds(seconds);
}

namespace Time {

std::int64_t FrameCount() {
    return Global<Clocks>().frameCount;
}

float DeltaTime() {
    return Global<Clocks>().delta;
}

float UnscaledDeltaTime() {
    return Global<Clocks>().unscaledDelta;
}

double Now() {
    return Global<Clocks>().now;
}

double UnscaledNow() {
    return Global<Clocks>().unscaledNow;
}

float Scale() {
    return Global<Clocks>().scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, so scaled time can pause but not run backwards.
    Global<Clocks>().scale = std::max(0.0f, scale);
}

double RealTime() {
    return Global<Clocks>().source->RealSeconds();
}

CalendarTime UtcNow() {
    return Global<Clocks>().source->UtcNow();
}

CalendarTime LocalNow() {
    const CalendarTime now = UtcNow();
    return now + UtcOffset(now);
}

std::chrono::seconds UtcOffset(CalendarTime moment) {
    return Global<Clocks>().source->UtcOffset(moment);
}

void SetSource(std::shared_ptr<ClockSource> source) {
    Global<Clocks>().source = std::move(source);
}

void BeginFrame(float elapsedSeconds) {
    Clocks& clocks = Global<Clocks>();
    // The source moves first, so a manual clock already shows the new frame's time.
    clocks.source->OnFrameBegan(elapsedSeconds);
    ++clocks.frameCount;
    clocks.unscaledDelta = elapsedSeconds;
    // At scale 0.5, a frame of 0.02 s adds 0.01 s to the scaled clock and 0.02 s to the unscaled
    // one.
    clocks.delta = elapsedSeconds * clocks.scale;
    clocks.unscaledNow += clocks.unscaledDelta;
    clocks.now += clocks.delta;
}

}  // namespace Time
}  // namespace engine
