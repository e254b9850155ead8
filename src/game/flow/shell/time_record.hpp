#pragma once

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"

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
class TimeRecordHelper final {
public:
    /// Harmless when repeated.
    static void Initialize();
    static void TimeStart();
    /// Seconds in the foreground since `TimeStart`.
    static double TimeEnd() { return gameTime.GetTime() - backTime.GetRecordTime() - videoTime.GetRecordTime(); }

    static inline TimeRecord gameTime;
    static inline TimeRecord backTime;
    static inline TimeRecord videoTime;
    static inline bool isPlayingInterstitial = false;
    static inline bool isPlayingRewardedVideo = false;

private:
    /// Adds each stay in the background to `backTime`.
    static void OnApplicationPause(bool paused);

    static inline bool isInitialized = false;
    [[maybe_unused]] static inline const bool resets =
        engine::ResetsWithGlobals(gameTime) && engine::ResetsWithGlobals(backTime) &&
        engine::ResetsWithGlobals(videoTime) && engine::ResetsWithGlobals(isPlayingInterstitial) &&
        engine::ResetsWithGlobals(isPlayingRewardedVideo) && engine::ResetsWithGlobals(isInitialized);
};

}  // namespace torvane
