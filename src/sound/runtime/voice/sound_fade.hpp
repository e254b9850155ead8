#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/audio/audio_source.hpp"
#include "sound/model/containers/clip_reference.hpp"
#include "sound/model/events/execute_sound_type.hpp"

namespace OVLibrarySound {

/// `Play` is the moment between the delay and the fade-in, in which a pass is scheduled; it lasts no longer than the
/// step that schedules it. Nothing enters `Stop`.
enum class OVAudioSoundState { Default, Delay, Play, FadeEnter, Normal, FadeOut, EndBlank, Stop };

/// The timeline of one play, on the audio clock: its delay, fade-in, steady part, fade-out and end blank.
///
/// A loop takes turns between two sources, so that each pass is scheduled on the very sample on which the last ends.
/// Passes after the first have neither the delay nor the action's fade. The timer is that of the end of the last
/// update, so volumes run a frame behind the clock.
class OVSoundFade {
public:
    /// `passCount` is nothing for a play that isn't a loop. A loop adds its second source to the first one's object.
    OVSoundFade(engine::AudioSource& source, const AudioClipInfo& clipInfo, const SubEventDataArg& actionFade,
                double delay, std::optional<int> passCount);
    ~OVSoundFade();
    OVSoundFade(const OVSoundFade&) = delete;
    OVSoundFade& operator=(const OVSoundFade&) = delete;

    void OnUpdate();
    bool InDelay() const { return mState == OVAudioSoundState::Delay; }
    /// The last pass has run through its end blank.
    bool HasEnded() const { return mState == OVAudioSoundState::Default; }
    /// Since the start of the pass, or of its delay.
    double GetTimer() const { return mTimer; }

    /// Makes this pass the last.
    void BreakLoop();
    void PauseAudio();
    void ResumeAudio();
    bool IsPause() const { return mIsPause; }

    /// What is left of the pass gets shorter or longer.
    void SetPitch(float pitch);
    void SetPriority(int priority);
    void SetSpeakerPanning(float pan);
    engine::AudioSource& CurrentSource() const { return *current; }
    engine::AudioSource& mAudioEmitter() const { return *current; }
    /// The source that takes over at the end of the pass; null unless it is a loop.
    engine::AudioSource* GetNextAudioEmitter() const { return next.Get(); }
    /// The source that the loop added to the voice's object; null unless it is a loop.
    engine::AudioSource* GetSecondAudioEmitter() const { return addedSource.Get(); }
    /// Not a loop, and through its end blank.
    bool FinishSound() const { return !addedSource && HasEnded(); }

    float GetSaveVolume() const { return VolumeSaveValue * std::min(ResumePercent, PlayPercent); }
    void ResetVolume() { VolumeSaveValue = ResumePercent = PlayPercent = 1; }
    /// The volume is the first of these times the lesser of the other two, the factors of a pause and of a stop.
    float VolumeSaveValue = 1;
    float ResumePercent = 1;
    float PlayPercent = 1;

private:
    /// The steps of the states; each goes on at once with the next state's step when its own is done.
    void DelayFunc();
    void PlayFunc();
    void FadeEnterFunc();
    void NormalFunc();
    void FadeOutFunc();
    void EndBlankFunc();

    void DelayToPlay() { mState = OVAudioSoundState::Play; }
    void PlayToFadeEnter() { mState = OVAudioSoundState::FadeEnter; }
    void FadeEnterToNormal() { mState = OVAudioSoundState::Normal; }
    void NormalToFadeOut() { mState = OVAudioSoundState::FadeOut; }
    void FadeOutToEndBlank() { mState = OVAudioSoundState::EndBlank; }
    void EndBlankToStop() { mState = OVAudioSoundState::Default; }

    /// The timer starts at the first update.
    void StartSound();
    void PlayFirstSound();
    void StartNextPass();
    /// The other source becomes the current one.
    void IndexAdd();
    /// Of the clip, from the position to the end of the pass.
    void BeginPass(double startTime, float fromPosition);
    void AdjustNormalNodeAndFadeEnterLength();
    /// Again whenever the length of the pass changes.
    void AdjustFadeOutNodeAndFadeOutLength();
    void ScheduleNextPass();
    /// Rescales what is left of the pass.
    void ChangeAllNoteByPitch(float pitch);
    float FadeFactor() const;
    void ApplyVolume();

    bool HasNextPass() const { return passesLeft > 0; }
    float LoopStart() const { return info.overrideWavLoopPoints ? info.loopStart : info.startTime; }
    double AudibleLength() const { return mClipTrueLenght - info.endBlankLength; }
    /// Of the pass, after its delay.
    double Played() const { return mTimer - mDelayTimeLength; }

    AudioClipInfo info;
    SubEventDataArg mSubEventDataArg;
    engine::Ref<engine::AudioSource> current;
    /// Null unless it is a loop.
    engine::Ref<engine::AudioSource> next;
    engine::Ref<engine::AudioSource> addedSource;
    int passesLeft;

    OVAudioSoundState mState = OVAudioSoundState::Delay;
    bool mIsPause = false;
    /// When the timer was 0; it is taken at the first update.
    std::optional<double> mStartTimeNode;
    double mTimer = 0;
    double mDelayTimeLength;
    /// Of this pass with its end blank, in real seconds.
    double mClipTrueLenght = 0;
    double m_FadeEnterLength = 0;
    double m_FadeOutLength = 0;
    /// Where in the clip's fade-in this pass begins.
    float _fadeInOffset = 0;
    /// The latest pitch that wasn't 0, by which the lengths are reckoned.
    float timedPitch = 1;
};

}  // namespace OVLibrarySound
