#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "sound/model/containers/clip_reference.hpp"
#include "sound/model/events/execute_sound_type.hpp"
#include "sound/model/events/execution_tag.hpp"
#include "sound/model/tree/container_tree_element.hpp"

namespace OVLibrarySound {

/// `Default` is idle: nothing advances. `Play` is the moment between the delay and the fade-in, in which a pass is
/// scheduled; it lasts no longer than the step that schedules it. Nothing enters `Stop`.
enum class OVAudioSoundState { Default, Delay, Play, FadeEnter, Normal, FadeOut, EndBlank, Stop };

/// The timeline of one play, on the audio clock: its delay, fade-in, steady part, fade-out and end blank.
///
/// A loop takes turns between two sources, so that each pass is scheduled on the very sample on which the last ends.
/// At the end of every pass it calls the voice back, which begins the next pass or lets the voice go. The timer is that
/// of the end of the last update, so volumes run a frame behind the clock.
///
/// Its times are floats, read from the audio clock narrowed to a float; only the scheduled start of a pass, and what is
/// left until it during a pause, are kept as the clock keeps them.
class OVSoundFade {
public:
    /// A loop adds its second source to the first one's object.
    OVSoundFade(ExecutionTag chainArg, const SubEventDataArg& subEventDataArg, ContainerNode element,
                engine::AudioSource& source, float delayTime, const AudioClipInfo& clipInfo, bool isLoop,
                std::function<void()> onClipStopCallBack);
    ~OVSoundFade();
    OVSoundFade(const OVSoundFade&) = delete;
    OVSoundFade& operator=(const OVSoundFade&) = delete;

    void OnUpdate();

    /// The source of this pass: of a loop's two, the one that `m_AudioIndex` names.
    engine::AudioSource* mAudioEmitter() const;
    /// The source of the next pass; null unless it is a loop.
    engine::AudioSource* GetNextAudioEmitter() const;
    /// The source that the loop added to the voice's object; null unless it is a loop.
    engine::AudioSource* GetSecondAudioEmitter() const;
    /// The other source becomes the current one.
    void IndexAdd();
    /// A loop's second source goes with its play.
    void DestroySecondAudioEmitter();

    /// Of the current source; 1 without one.
    float Pitch() const;
    /// What is left of the pass gets shorter or longer.
    void SetPitch(float pitch);
    /// Not a loop, and through its end blank.
    bool FinishSound() const { return !mIsLoop && _finishSound; }

    /// The volume is the first of these times the lesser of the other two, the factors of a pause and of a stop.
    float GetSaveVolume() const { return VolumeSaveValue * std::min(ResumePercent, PlayPercent); }
    /// Of the current source, and of a loop's other one; nothing once the current one is gone. The update then gives
    /// the other source the volume that its pass begins with.
    void Volume(float volume);
    void SetOtherAudioEmitterVolume(float volume);
    void SetOtherAudioEmitterMute(bool mute);
    void SetOtherAudioEmitterPitch(float pitch);
    /// The next pass, still to come, begins that much later; the current one ends with it.
    void ChangeOtherAudioEmitterStartTime(float delta);

    /// `pauseCall` runs once the sources stand still.
    void PauseAudioFunction(const std::function<void()>& pauseCall);
    void ResumeAudio();
    bool IsPause() const { return mIsPause; }
    /// Whether a loop's next pass has begun on its source since the last update.
    bool HasNextPassBegun() const;
    /// Unschedules the next pass of a loop, unless it has begun.
    void StopNextPass();

    /// Both end the pass at once, and call the voice back.
    void ForceStop();
    void StopFunc();
    void RePlay();
    /// As `RePlay`, and no longer a loop.
    void Clear();
    /// From the start, in the delay.
    void BeginState();
    void SoundFadeVolume();
    /// The timer starts now.
    void StartSound();
    /// The length of the pass at the current pitch, without the action's fade.
    void ResetSoundNode();
    void ResetVolume() { VolumeSaveValue = ResumePercent = PlayPercent = 1; }
    void ResetRemainTime() { _remainTime = NotComputed; }
    void SetStateToDefault() { mState = OVAudioSoundState::Default; }

    float GetTimer() const { return mTimer; }
    void SetContainerCacheID(int id) { _containerCacheID = id; }
    void InitCacheAudioEmitter(engine::AudioSource& source);
    void GetAudioClipInfo(const AudioClipInfo& info);

    static constexpr float NotComputed = -99;

    // What the voice reads and sets.
    float mTimer = 0;
    float mDelayTimeLength = 0;
    float mPlayTimeNode = 0;
    OVAudioSoundState mState = OVAudioSoundState::Default;
    std::function<void()> mOnClipStopCallBack;
    bool mIsLoop;
    bool _finishSound = false;
    bool InDelay = false;
    float VolumeSaveValue = 1;
    float ResumePercent = 1;
    float PlayPercent = 1;
    float mStartTimeNode = 0;
    bool _startSound = false;
    float _remainTime = NotComputed;
    /// Asked when a loop's pass is scheduled: whether another pass follows it, so that no sound of a pass that
    /// isn't wanted begins before the voice hears of the end.
    std::function<bool()> mIsNextPassWanted;

private:
    /// The steps of the states; each goes on at once with the next state's step when its own is done.
    void DelayFunc();
    void PlayFunc();
    void FadeEnterFunc();
    void NormalFunc();
    void FadeOutFunc();
    void EndBlankFunc();

    void DelayToPlay();
    void PlayToFadeEnter() { mState = OVAudioSoundState::FadeEnter; }
    void FadeEnterToNormal();
    void NormalToFadeOut();
    void FadeOutToEndBlank();
    void EndBlankToStop();
    void AdjustNormalNodeAndFadeEnterLength();
    void AdjustFadeOutNodeAndFadeOutLength();

    void PlayFirstSound();
    /// Rescales what is left of the pass.
    void ChangeAllNoteByPitch(float pitch);
    /// At a pitch of 0 the source stands still, and so does the pass: its end, and a loop's next pass, are held until
    /// the pitch moves again.
    void BeginStall();
    void HoldPass();
    /// Everything that was to come moves by the time the pass stood.
    void EndStall();
    float AudibleLength() const { return mClipTrueLenght - mEndBlankLength; }
    /// Where in the clip's fade-in a loop pass that begins at `start` reads it: from its own start when the loop start
    /// lies within the fade-in, else as the pass before.
    float PassFadeInOffset(float start) const;
    /// The clip's own fade-in, `played` into the pass, read from `offset` on.
    float ClipFadeIn(float played, float offset) const;

    int m_AudioIndex = 0;
    std::vector<engine::Ref<engine::AudioSource>> mCacheAudioEmitters;
    /// Of this pass with its end blank, at pitch 1.
    float mClipLength = 0;
    float mClipTrueLenght = 0;
    float mEndBlankLength = 0;
    float mNormalTimeNode = 0;
    float mFadeOutTimeNode = 0;
    float mEndBlankNode = 0;
    float mStopTimeNode = 0;
    CurveEase mFadeInCurve = CurveEase::Linear;
    CurveEase mFadeOutCurve = CurveEase::Linear;
    /// Where the authoring tool previews from; clip timings here carry none.
    float _playCursor = 0;
    float mTimeStart = 0;
    float mTimeEnd = 0;
    bool mOverrideWavLoopPoints = false;
    float mLoopStart = 0;
    float mLoopEnd = 0;
    float mContainerFadeEnterDuration = 0;
    float mContainerFadeOutDuration = 0;
    SubEventDataArg mSubEventDataArg;
    int _containerCacheID = 0;
    ContainerNode _containerElement;
    bool _isPlaying = false;
    ExecutionTag _chainArg;
    float m_FadeEnterLength = 0;
    float m_FadeOutLength = 0;
    /// Where in the clip's fade-in this pass begins.
    float _fadeInOffset = 0;
    bool _isFirstPlay = true;
    double _nextAudioPlayTime = 0;
    bool _isFadeStart = false;
    bool _isFadeEnd = false;
    bool mIsPause = false;
    double _nextAudioRemainTime = 0;
    float _audioEmitterPlayLength = 0;
    /// The pitch in force before the latest change, from which what is left is rescaled.
    float _prePitchValue = 1;
    float _preTime = 0;
    bool _isStalled = false;
    /// The timer, and the pitch in force, when the pitch went to 0.
    float _stallTimer = 0;
    float _stallPitch = 1;
    /// Seconds; how far off a held end or start is put.
    static constexpr double HeldFor = 24 * 60 * 60;
};

}  // namespace OVLibrarySound
