/*
 * Runs a fade on the real-time clock and takes pauses out of its elapsed time. SetData comes
 * before Start, and from then on each OnUpdate hands a value to the callback until the length is
 * used up. Paused seconds gather in `_offsetTime`: a stepped tween finds its own, while the
 * manager adds them to registered tweens when the time scale leaves 0.
 */
#include "sound/runtime/properties/sound_tween.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"
#include "framework/core/list_pool.hpp"

namespace OVLibrarySound {

using engine::Time::RealTime;

void SoundTween::SetData(float from, float to, float length, CurveEase curve) {
    // Has to come first, as it zeroes `_remainTime`, which is set below.
    Clear();
    _start = from;
    _end = to;
    _duration = length;
    _remainTime = length;
    _distance = to - from;
    _ease = curve;
}

void SoundTween::Start(UpdateCall onUpdate, std::function<void()> onComplete) {
    // `onUpdate` isn't called even once here, so no end value is delivered.
    if (_distance == 0 || _duration == 0) {
        if (onComplete) onComplete();
        return;
    }
    _updateCall = std::move(onUpdate);
    _completeCall = std::move(onComplete);
    _startTime = RealTime();
    _canUpdate = true;
}

SoundTween& SoundTween::GetSoundTween(std::optional<SoundTween>& tween, float from, float to, float length,
                                      CurveEase curve) {
    if (!tween) tween.emplace();
    tween->SetData(from, to, length, curve);
    return *tween;
}

void SoundTween::OnUpdate() {
    if (!_canUpdate || _isPause) return;
    if (engine::Time::Scale() == 0) {
        if (!_pauseTime) _pauseTime = RealTime();
        return;
    }
    // The first step after a pause adds the whole gap: paused at 10 and stepped at 12.5 gives 2.5.
    // Zeroing `_pauseTime` keeps the gap from being added again.
    if (_pauseTime > 0) _offsetTime += RealTime() - std::exchange(_pauseTime, 0);
    // Called through a copy: the callback may replace this tween in its slot.
    if (_updateCall)
        std::invoke(UpdateCall(_updateCall), _start + RuntimeUtils::EvaluateIn(_ease, _time, _duration) * _distance);
    // Tested before the new time is measured, so the last value goes out first: with a length of
    // 1, a step that measures 1.02 leaves the completion to the next step.
    if (_time >= _duration) return OnComplete();
    _time = static_cast<float>(RealTime() - _startTime - _offsetTime);
    _remainTime = _duration - _time;
}

void SoundTween::OnComplete(bool killCompleteCall) {
    // Called through a copy, as the callback may replace this tween in its slot.
    if (!killCompleteCall && _completeCall) std::invoke(std::function(_completeCall));
    Clear();
}

void SoundTween::Clear() {
    _time = 0;
    _startTime = _pauseTime = _offsetTime = 0;
    _remainTime = 0;
    _canUpdate = _isPause = false;
    _updateCall = nullptr;
    _completeCall = nullptr;
}

void SoundTween::PauseTween() {
    _isPause = true;
    _pauseTime = RealTime();
}

void SoundTween::GameResume(double offset) {
    // A tween with a pause time of its own adds that gap in OnUpdate, so the offset would count
    // twice.
    if (_pauseTime <= 0) _offsetTime += offset;
}

AudioTweenManager::Fields& AudioTweenManager::Book() {
    return engine::Global<Fields>();
}

void AudioTweenManager::UnRegister(const SoundTween& tween) {
    std::erase_if(Book()._allWorkingTween,
                  [&](const auto& held) { return held.expired() || held.lock().get() == &tween; });
}

void AudioTweenManager::CheckGameState() {
    const bool isPaused = engine::Time::Scale() == 0;
    if (std::exchange(Book().GamePause, isPaused) == isPaused) return;
    isPaused ? NotifyPause() : NotifyResume();
}

void AudioTweenManager::NotifyPause() {
    if (Book()._pauseTime == 0) Book()._pauseTime = RealTime();
}

void AudioTweenManager::NotifyResume() {
    // Over a copy, in case a tween's owner registers or leaves meanwhile.
    auto tweens = Velmora::ListPool<std::weak_ptr<SoundTween>>::Get();
    tweens.assign(Book()._allWorkingTween.begin(), Book()._allWorkingTween.end());
    for (const auto& held : tweens) {
        const auto tween = held.lock();
        if (tween && tween->_pauseTime <= 0) tween->GameResume(RealTime() - Book()._pauseTime);
    }
    Velmora::ListPool<std::weak_ptr<SoundTween>>::Release(std::move(tweens));
    // NotifyPause writes only over 0, so a time left here would make the next pause count from the
    // old one.
    Book()._pauseTime = 0;
}

}  // namespace OVLibrarySound
