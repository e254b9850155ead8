#include "sound/runtime/properties/sound_tween.hpp"

#include "engine/core/clock.hpp"

namespace OVLibrarySound {

using engine::Time::RealTime;

void SoundTween::SetData(float from, float to, float length, CurveEase curve) {
    Clear();
    _start = from;
    _end = to;
    _duration = length;
    _ease = curve;
}

void SoundTween::Start(UpdateCall onUpdate, std::function<void()> onComplete) {
    _startTime = RealTime();
    _updateCall = std::move(onUpdate);
    _completeCall = std::move(onComplete);
    _canUpdate = true;
    if (_start == _end || _duration == 0) OnComplete();
}

void SoundTween::Start(std::string tweenName, float from, float to, const SubEventDataArg& fade, UpdateCall onUpdate,
                       std::function<void()> onComplete) {
    SetData(from, to, fade.timeLength, fade.ease);
    _tweenName = std::move(tweenName);
    Start(std::move(onUpdate), std::move(onComplete));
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
    if (_pauseTime) _startTime += RealTime() - *std::exchange(_pauseTime, std::nullopt);
    if (_updateCall)
        std::invoke(UpdateCall(_updateCall),
                    _start + RuntimeUtils::EvaluateIn(_ease, _time, _duration) * (_end - _start));
    if (!_canUpdate) return;
    if (_time >= _duration) return OnComplete();
    _time = static_cast<float>(RealTime() - _startTime);
}

void SoundTween::OnComplete(bool killCompleteCall) {
    const auto complete = std::move(_completeCall);
    Clear();
    if (complete && !killCompleteCall) complete();
}

void SoundTween::Clear() {
    _time = 0;
    _pauseTime.reset();
    _canUpdate = _isPause = false;
    _updateCall = nullptr;
    _completeCall = nullptr;
}

void SoundTween::PauseTween() {
    _isPause = true;
    if (!_pauseTime) _pauseTime = RealTime();
}

void SoundTween::GameResume(double offset) {
    if (!_pauseTime) _startTime += offset;
}

void AudioTweenManager::UnRegister(const SoundTween& tween) {
    std::erase_if(tweens, [&](const auto& held) { return held.expired() || held.lock().get() == &tween; });
}

void AudioTweenManager::CheckGameState() {
    engine::Time::Scale() == 0 ? NotifyPause() : NotifyResume();
}

void AudioTweenManager::NotifyPause() {
    if (!pauseTime) pauseTime = RealTime();
}

void AudioTweenManager::NotifyResume() {
    if (!pauseTime) return;
    for (const auto& held : tweens) {
        if (const auto tween = held.lock()) tween->GameResume(RealTime() - *pauseTime);
    }
    pauseTime.reset();
}

}  // namespace OVLibrarySound
