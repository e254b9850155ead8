#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "sound/model/events/execute_sound_type.hpp"

namespace OVLibrarySound {

/// A fade of one value on the real-time clock, which its owner steps once a frame. It stands still while the time scale
/// is 0. Each step gives the value for the time that the step before it measured. Its callbacks may clear or restart
/// it.
class SoundTween {
public:
    using UpdateCall = std::function<void(float)>;

    SoundTween() = default;
    SoundTween(float from, float to, float length, CurveEase curve) { SetData(from, to, length, curve); }

    /// Stops it without running its callbacks, and sets it up anew; the name stays.
    void SetData(float from, float to, float length, CurveEase curve);
    /// Without a length or a distance it completes at once.
    void Start(UpdateCall onUpdate, std::function<void()> onComplete);
    /// The one given, or a new one, set up anew.
    static SoundTween& GetSoundTween(std::optional<SoundTween>& tween, float from, float to, float length,
                                     CurveEase curve);
    static bool IsTargetName(const SoundTween* tween, std::string_view name) {
        return tween && tween->_tweenName == name;
    }
    void OnUpdate();
    void OnComplete(bool killCompleteCall = false);
    /// Keeps the name and the end value.
    void Clear();

    void PauseTween();
    void ResumeTween() { _isPause = false; }
    /// Discounts that many seconds, unless it is paused itself.
    void GameResume(double offset);

    /// Of what it does, or last did.
    const std::string& Name() const { return _tweenName; }
    void SetName(std::string value) { _tweenName = std::move(value); }
    bool IsUpdate() const { return _canUpdate; }
    float GetEndValue() const { return _end; }
    float RemainTime() const { return _remainTime; }
    float GetTweenPercent() const { return _duration == 0 ? 1 : engine::Clamp01(1 - _remainTime / _duration); }

private:
    friend class AudioTweenManager;

    CurveEase _ease = CurveEase::Linear;
    float _start = 0;
    float _end = 0;
    float _duration = 0;
    float _distance = 0;
    float _time = 0;
    /// The clock is kept in double precision, so that a fade late in a long run steps as smoothly as an early one.
    double _startTime = 0;
    /// 0 while it isn't paused.
    double _pauseTime = 0;
    /// The paused seconds, which don't count.
    double _offsetTime = 0;
    float _remainTime = 0;
    bool _canUpdate = false;
    bool _isPause = false;
    std::string _tweenName;
    UpdateCall _updateCall;
    std::function<void()> _completeCall;
};

/// Discounts the game's pauses from tweens that nobody steps during them. The runtime's own need none of this, and
/// registers none. One book serves the process.
class AudioTweenManager {
public:
    static void Register(std::weak_ptr<SoundTween> tween) { Book()._allWorkingTween.push_back(std::move(tween)); }
    static void UnRegister(const SoundTween& tween);
    static void CheckGameState();
    static void NotifyPause();
    static void NotifyResume();
    static bool GamePause() { return Book().GamePause; }

private:
    struct Fields {
        bool GamePause = false;
        std::vector<std::weak_ptr<SoundTween>> _allWorkingTween;
        double _pauseTime = 0;
    };
    static Fields& Book();
};

}  // namespace OVLibrarySound
