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
    : info(clipInfo),
      mSubEventDataArg(actionFade),
      current(source),
      passesLeft(passCount.value_or(1)),
      mDelayTimeLength(delay) {
    if (!passCount) return;
    next = addedSource = source.Owner().AddComponent<engine::AudioSource>();
    next->settings = source.settings;
}

OVSoundFade::~OVSoundFade() {
    if (addedSource) engine::DestroyImmediate(*addedSource);
}

void OVSoundFade::OnUpdate() {
    if (mIsPause || HasEnded()) return;
    if (mState != Delay && HasNextPass() && Now() >= *mStartTimeNode + mDelayTimeLength + mClipTrueLenght)
        StartNextPass();
    switch (mState) {
        case Delay: DelayFunc(); break;
        case FadeEnter: FadeEnterFunc(); break;
        case Normal: NormalFunc(); break;
        case FadeOut: FadeOutFunc(); break;
        case EndBlank: EndBlankFunc(); break;
        default: break;
    }
    // The volume follows from the state that the steps leave, which is also why nothing is set while in the delay.
    if (!InDelay()) ApplyVolume();
    mTimer = Now() - *mStartTimeNode;
}

void OVSoundFade::StartSound() {
    mStartTimeNode = Now();
}

void OVSoundFade::DelayFunc() {
    if (!mStartTimeNode) StartSound();
    if (mTimer < mDelayTimeLength) return;
    DelayToPlay();
    PlayFunc();
}

void OVSoundFade::PlayFunc() {
    // The delay has lasted until this frame, and the rest is counted from here.
    mTimer = mDelayTimeLength = Now() - *mStartTimeNode;
    PlayFirstSound();
    BeginPass(Now(), info.startTime);
    FadeEnterFunc();
}

void OVSoundFade::PlayFirstSound() {
    current->SetPosition(info.startTime);
    current->Play();
}

void OVSoundFade::StartNextPass() {
    const double startTime = *mStartTimeNode + mDelayTimeLength + mClipTrueLenght;
    IndexAdd();
    mTimer = mDelayTimeLength = 0;
    mSubEventDataArg.timeLength = 0;
    if (info.overrideWavLoopPoints && info.loopStart <= info.startTime + info.fadeInTime)
        _fadeInOffset = info.loopStart - info.startTime;
    BeginPass(startTime, LoopStart());
}

void OVSoundFade::IndexAdd() {
    std::swap(current, next);
}

void OVSoundFade::BeginPass(double startTime, float fromPosition) {
    mState = Play;
    const float toPosition = next && info.overrideWavLoopPoints ? info.loopEnd : info.endTime;
    mClipTrueLenght =
        RuntimeUtils::GetNewClipLengthByPitch(double{toPosition} - fromPosition + info.endBlankLength, timedPitch);
    AdjustNormalNodeAndFadeEnterLength();
    AdjustFadeOutNodeAndFadeOutLength();
    mStartTimeNode = startTime - mDelayTimeLength;
    // A pass of no length would loop for ever without a sound.
    passesLeft = mClipTrueLenght > 0 ? passesLeft - 1 : 0;
    ScheduleNextPass();
    PlayToFadeEnter();
}

void OVSoundFade::AdjustNormalNodeAndFadeEnterLength() {
    m_FadeEnterLength = std::min<double>(std::max(info.fadeInTime, mSubEventDataArg.timeLength), AudibleLength());
}

void OVSoundFade::AdjustFadeOutNodeAndFadeOutLength() {
    m_FadeOutLength =
        std::min<double>(std::max(info.fadeOutTime, mSubEventDataArg.timeLength), AudibleLength() - m_FadeEnterLength);
}

void OVSoundFade::ScheduleNextPass() {
    const double passEnd = *mStartTimeNode + mDelayTimeLength + mClipTrueLenght;
    current->SetScheduledEndTime(passEnd);
    if (!HasNextPass()) return;
    next->SetPosition(LoopStart());
    next->PlayScheduled(passEnd);
}

void OVSoundFade::FadeEnterFunc() {
    if (Played() < m_FadeEnterLength) return;
    FadeEnterToNormal();
    NormalFunc();
}

void OVSoundFade::NormalFunc() {
    if (Played() < AudibleLength() - m_FadeOutLength) return;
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
    if (Played() >= mClipTrueLenght && !HasNextPass()) EndBlankToStop();
}

float OVSoundFade::FadeFactor() const {
    using RuntimeUtils::EvaluateIn;
    const auto played = static_cast<float>(std::max(mTimer - mDelayTimeLength, 0.0));
    switch (mState) {
        case FadeEnter:
            return EvaluateIn(info.fadeInEase, std::max(played + _fadeInOffset, 0.0f), info.fadeInTime) *
                   EvaluateIn(mSubEventDataArg.ease, played, mSubEventDataArg.timeLength);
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
    const bool nextHasBegun =
        !InDelay() && !mIsPause && HasNextPass() && Now() >= *mStartTimeNode + mDelayTimeLength + mClipTrueLenght;
    passesLeft = std::min(passesLeft, InDelay() || nextHasBegun ? 1 : 0);
    if (next && !nextHasBegun) next->Stop();
}

void OVSoundFade::PauseAudio() {
    if (mIsPause) return;
    // A pass may have begun since the last update.
    if (!InDelay()) OnUpdate();
    mIsPause = true;
    if (InDelay()) return;
    current->Pause();
    if (next) next->Stop();
}

void OVSoundFade::ResumeAudio() {
    if (!std::exchange(mIsPause, false)) return;
    mStartTimeNode = Now() - mTimer;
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

    const double remaining = std::max(mDelayTimeLength + mClipTrueLenght - mTimer, 0.0);
    mClipTrueLenght += remaining * pitchBefore / pitch - remaining;
    AdjustFadeOutNodeAndFadeOutLength();
    if (!mIsPause) ScheduleNextPass();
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
