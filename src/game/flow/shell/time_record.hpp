#pragma once

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"
#include "engine/core/ref.hpp"

namespace torvane {

/// A stopwatch on the calendar clock that adds up its spans.
class TimeRecord {
public:
    void StartRecord() { time = engine::Time::UtcNow(); }
    /// Seconds since the last start.
    double GetTime() const { return std::chrono::duration<double>(engine::Time::UtcNow() - time).count(); }
    /// Adds the running span to the total, and starts the next.
    void RecordTime();
    void ResetRecordTime() { totalSeconds = 0; }
    double GetRecordTime() const { return totalSeconds; }

private:
    engine::CalendarTime time = engine::Time::UtcNow();
    double totalSeconds = 0;
};

/// Measures play time, less the time spent in the background.
class TimeRecordHelper final : public engine::Referable {
public:
    static TimeRecordHelper& Instance() { return engine::Global<TimeRecordHelper>(); }

    /// Harmless when repeated.
    void Initialize();
    void TimeStart();
    /// Seconds in the foreground since `TimeStart`.
    double TimeEnd() const { return gameTime.GetTime() - backTime.GetRecordTime() - videoTime.GetRecordTime(); }

    TimeRecord gameTime;
    TimeRecord backTime;
    TimeRecord videoTime;
    bool isPlayingInterstitial = false;
    bool isPlayingRewardedVideo = false;

private:
    bool isInitialized = false;
};

}  // namespace torvane
