#include "sound/runtime/voice/sound_fade.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/scene/destruction.hpp"

namespace OVLibrarySound {
namespace {

using enum OVAudioSoundState;

double Now() {
    return engine::Audio().Now();
}

}  // namespace

OVSoundFade::OVSoundFade(engine::AudioSource& source, const AudioClipInfo& clipInfo, const SubEventDataArg& actionFade,
                         double delay, std::optional<int> passCount)
    : info(clipInfo), actionFade(actionFade), current(source), passesLeft(passCount.value_or(1)), delay(delay) {
    if (!passCount) return;
    next = addedSource = source.Owner().AddComponent<engine::AudioSource>();
    next->settings = source.settings;
}

OVSoundFade::~OVSoundFade() {
    if (addedSource) engine::DestroyImmediate(*addedSource);
}

void OVSoundFade::OnUpdate() {
    if (isPaused || HasEnded()) return;
    if (!origin) origin = Now();
    if (InDelay()) {
        if (timer >= delay) StartFirstPass();
    } else if (HasNextPass() && Now() >= *origin + delay + trueLength) {
        StartNextPass();
    }
    if (!InDelay()) {
        AdvanceState();
        ApplyVolume();
    }
    timer = Now() - *origin;
}

void OVSoundFade::StartFirstPass() {
    // The delay has lasted until this frame, and the rest is counted from here.
    timer = delay = Now() - *origin;
    current->SetPosition(info.startTime);
    current->Play();
    BeginPass(Now(), info.startTime);
}

void OVSoundFade::StartNextPass() {
    const double startTime = *origin + delay + trueLength;
    std::swap(current, next);
    timer = delay = 0;
    actionFade.timeLength = 0;
    if (info.overrideWavLoopPoints && info.loopStart <= info.startTime + info.fadeInTime)
        fadeInOffset = info.loopStart - info.startTime;
    BeginPass(startTime, LoopStart());
}

void OVSoundFade::BeginPass(double startTime, float fromPosition) {
    state = Play;
    const float toPosition = next && info.overrideWavLoopPoints ? info.loopEnd : info.endTime;
    trueLength =
        RuntimeUtils::GetNewClipLengthByPitch(double{toPosition} - fromPosition + info.endBlankLength, timedPitch);
    fadeEnterLength = std::min<double>(std::max(info.fadeInTime, actionFade.timeLength), AudibleLength());
    origin = startTime - delay;
    // A pass of no length would loop for ever without a sound.
    passesLeft = trueLength > 0 ? passesLeft - 1 : 0;
    ScheduleNextPass();
    state = FadeEnter;
}

void OVSoundFade::ScheduleNextPass() {
    const double passEnd = *origin + delay + trueLength;
    current->SetScheduledEndTime(passEnd);
    if (!HasNextPass()) return;
    next->SetPosition(LoopStart());
    next->PlayScheduled(passEnd);
}

double OVSoundFade::FadeOutLength() const {
    return std::min<double>(std::max(info.fadeOutTime, actionFade.timeLength), AudibleLength() - fadeEnterLength);
}

void OVSoundFade::AdvanceState() {
    const double played = timer - delay;
    if (state == FadeEnter && played >= fadeEnterLength) state = Normal;
    if (state == Normal && played >= AudibleLength() - FadeOutLength()) state = FadeOut;
    if (state == FadeOut && played >= AudibleLength()) state = EndBlank;
    if (state == EndBlank && played >= trueLength && !HasNextPass()) state = Default;
}

float OVSoundFade::FadeFactor() const {
    using RuntimeUtils::EvaluateIn;
    const auto played = static_cast<float>(std::max(timer - delay, 0.0));
    switch (state) {
        case FadeEnter:
            return EvaluateIn(info.fadeInEase, std::max(played + fadeInOffset, 0.0f), info.fadeInTime) *
                   EvaluateIn(actionFade.ease, played, actionFade.timeLength);
        case Normal: return 1;
        case FadeOut:
            return EvaluateIn(info.fadeOutEase, std::max(static_cast<float>(AudibleLength()) - played, 0.0f),
                              info.fadeOutTime);
        default: return 0;
    }
}

void OVSoundFade::ApplyVolume() {
    const float savedVolume = volumeSaveValue * std::min(resumePercent, playPercent);
    current->settings.volume = FadeFactor() * savedVolume;
    // The next pass begins between two frames, so it must already have the volume that it begins with.
    if (next) next->settings.volume = info.fadeInTime > 0 ? 0 : savedVolume;
}

void OVSoundFade::BreakLoop() {
    const bool nextHasBegun = !InDelay() && !isPaused && HasNextPass() && Now() >= *origin + delay + trueLength;
    passesLeft = std::min(passesLeft, InDelay() || nextHasBegun ? 1 : 0);
    if (next && !nextHasBegun) next->Stop();
}

void OVSoundFade::PauseAudio() {
    if (isPaused) return;
    // A pass may have begun since the last update.
    if (!InDelay()) OnUpdate();
    isPaused = true;
    if (InDelay()) return;
    current->Pause();
    if (next) next->Stop();
}

void OVSoundFade::ResumeAudio() {
    if (!std::exchange(isPaused, false)) return;
    origin = Now() - timer;
    if (InDelay() || HasEnded()) return;
    current->Play();
    ScheduleNextPass();
}

void OVSoundFade::SetPitch(float pitch) {
    if (pitch == current->Pitch() && pitch == timedPitch) return;
    current->SetPitch(pitch);
    if (next) next->SetPitch(pitch);
    if (pitch == 0) return;
    const float pitchBefore = std::exchange(timedPitch, pitch);
    if (InDelay()) return;

    const double remaining = std::max(delay + trueLength - timer, 0.0);
    trueLength += remaining * pitchBefore / pitch - remaining;
    if (!isPaused) ScheduleNextPass();
}

void OVSoundFade::SetPriorityAndPan(int priority, float pan) {
    for (const auto& source : {current, next}) {
        if (!source) continue;
        source->settings.priority = priority;
        source->settings.stereoPan = pan;
    }
}

}  // namespace OVLibrarySound
