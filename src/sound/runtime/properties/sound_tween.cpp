#include "sound/runtime/properties/sound_tween.hpp"

#include "engine/core/clock.hpp"

namespace OVLibrarySound {

using engine::Time::RealTime;

void SoundTween::SetData(float from, float to, float length, CurveEase curve) {
    Clear();
    start = from;
    end = to;
    duration = length;
    ease = curve;
}

void SoundTween::Start(UpdateCall onUpdate, std::function<void()> onComplete) {
    startTime = RealTime();
    updateCall = std::move(onUpdate);
    completeCall = std::move(onComplete);
    isRunning = true;
    if (start == end || duration == 0) OnComplete();
}

void SoundTween::Start(std::string tweenName, float from, float to, const SubEventDataArg& fade, UpdateCall onUpdate,
                       std::function<void()> onComplete) {
    SetData(from, to, fade.timeLength, fade.ease);
    name = std::move(tweenName);
    Start(std::move(onUpdate), std::move(onComplete));
}

SoundTween& SoundTween::GetSoundTween(std::optional<SoundTween>& tween, float from, float to, float time,
                                      CurveEase curve) {
    if (!tween) tween.emplace();
    tween->SetData(from, to, time, curve);
    return *tween;
}

void SoundTween::OnUpdate() {
    if (!isRunning || isPaused) return;
    if (engine::Time::Scale() == 0) {
        if (!pauseTime) pauseTime = RealTime();
        return;
    }
    if (pauseTime) startTime += RealTime() - *std::exchange(pauseTime, std::nullopt);
    if (updateCall)
        std::invoke(UpdateCall(updateCall), start + RuntimeUtils::EvaluateIn(ease, time, duration) * (end - start));
    if (!isRunning) return;
    if (time >= duration) return OnComplete();
    time = static_cast<float>(RealTime() - startTime);
}

void SoundTween::OnComplete(bool killCompleteCall) {
    const auto complete = std::move(completeCall);
    Clear();
    if (complete && !killCompleteCall) complete();
}

void SoundTween::Clear() {
    time = 0;
    pauseTime.reset();
    isRunning = isPaused = false;
    updateCall = nullptr;
    completeCall = nullptr;
}

void SoundTween::PauseTween() {
    isPaused = true;
    if (!pauseTime) pauseTime = RealTime();
}

void SoundTween::GameResume(double offset) {
    if (!pauseTime) startTime += offset;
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
