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
    if (state != Delay && HasNextPass() && Now() >= *origin + delay + trueLength) StartNextPass();
    switch (state) {
        case Delay: DelayFunc(); break;
        case FadeEnter: FadeEnterFunc(); break;
        case Normal: NormalFunc(); break;
        case FadeOut: FadeOutFunc(); break;
        case EndBlank: EndBlankFunc(); break;
        default: break;
    }
    // The volume follows from the state that the steps leave, which is also why nothing is set while in the delay.
    if (!InDelay()) ApplyVolume();
    timer = Now() - *origin;
}

void OVSoundFade::StartSound() {
    origin = Now();
}

void OVSoundFade::DelayFunc() {
    if (!origin) StartSound();
    if (timer < delay) return;
    DelayToPlay();
    PlayFunc();
}

void OVSoundFade::PlayFunc() {
    // The delay has lasted until this frame, and the rest is counted from here.
    timer = delay = Now() - *origin;
    PlayFirstSound();
    BeginPass(Now(), info.startTime);
    FadeEnterFunc();
}

void OVSoundFade::PlayFirstSound() {
    current->SetPosition(info.startTime);
    current->Play();
}

void OVSoundFade::StartNextPass() {
    const double startTime = *origin + delay + trueLength;
    IndexAdd();
    timer = delay = 0;
    actionFade.timeLength = 0;
    if (info.overrideWavLoopPoints && info.loopStart <= info.startTime + info.fadeInTime)
        fadeInOffset = info.loopStart - info.startTime;
    BeginPass(startTime, LoopStart());
}

void OVSoundFade::IndexAdd() {
    std::swap(current, next);
}

void OVSoundFade::BeginPass(double startTime, float fromPosition) {
    state = Play;
    const float toPosition = next && info.overrideWavLoopPoints ? info.loopEnd : info.endTime;
    trueLength =
        RuntimeUtils::GetNewClipLengthByPitch(double{toPosition} - fromPosition + info.endBlankLength, timedPitch);
    AdjustNormalNodeAndFadeEnterLength();
    AdjustFadeOutNodeAndFadeOutLength();
    origin = startTime - delay;
    // A pass of no length would loop for ever without a sound.
    passesLeft = trueLength > 0 ? passesLeft - 1 : 0;
    ScheduleNextPass();
    PlayToFadeEnter();
}

void OVSoundFade::AdjustNormalNodeAndFadeEnterLength() {
    fadeEnterLength = std::min<double>(std::max(info.fadeInTime, actionFade.timeLength), AudibleLength());
}

void OVSoundFade::AdjustFadeOutNodeAndFadeOutLength() {
    fadeOutLength =
        std::min<double>(std::max(info.fadeOutTime, actionFade.timeLength), AudibleLength() - fadeEnterLength);
}

void OVSoundFade::ScheduleNextPass() {
    const double passEnd = *origin + delay + trueLength;
    current->SetScheduledEndTime(passEnd);
    if (!HasNextPass()) return;
    next->SetPosition(LoopStart());
    next->PlayScheduled(passEnd);
}

void OVSoundFade::FadeEnterFunc() {
    if (Played() < fadeEnterLength) return;
    FadeEnterToNormal();
    NormalFunc();
}

void OVSoundFade::NormalFunc() {
    if (Played() < AudibleLength() - fadeOutLength) return;
    NormalToFadeOut();
    FadeOutFunc();
}

void OVSoundFade::FadeOutFunc() {
    if (Played() < AudibleLength()) return;
    FadeOutToEndBlank();
    EndBlankFunc();
}

void OVSoundFade::EndBlankFunc() {
    // A loop's pass ends when the next one begins.
    if (Played() >= trueLength && !HasNextPass()) EndBlankToStop();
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
    const float savedVolume = GetSaveVolume();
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
    ChangeAllNoteByPitch(pitch);
}

void OVSoundFade::ChangeAllNoteByPitch(float pitch) {
    if (pitch == 0) return;
    const float pitchBefore = std::exchange(timedPitch, pitch);
    if (InDelay()) return;

    const double remaining = std::max(delay + trueLength - timer, 0.0);
    trueLength += remaining * pitchBefore / pitch - remaining;
    AdjustFadeOutNodeAndFadeOutLength();
    if (!isPaused) ScheduleNextPass();
}

void OVSoundFade::SetPriority(int priority) {
    for (const auto& source : {current, next}) {
        if (source) source->settings.priority = priority;
    }
}

void OVSoundFade::SetSpeakerPanning(float pan) {
    for (const auto& source : {current, next}) {
        if (source) source->settings.stereoPan = pan;
    }
}

}  // namespace OVLibrarySound
