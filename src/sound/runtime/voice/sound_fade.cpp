#include "sound/runtime/voice/sound_fade.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/scene/destruction.hpp"
#include "engine/scene/scene_object.hpp"
#include "sound/model/authoring/monitor_events.hpp"
#include "sound/model/runtime_links.hpp"
#include "sound/model/util/sound_math.hpp"

namespace OVLibrarySound {
namespace {

using enum OVAudioSoundState;

double Now() {
    return engine::Audio().Now();
}

/// The clock as the timer reads it.
float NowNarrowed() {
    return static_cast<float>(Now());
}

}  // namespace

OVSoundFade::OVSoundFade(ExecutionTag chainArg, const SubEventDataArg& subEventDataArg, ContainerNode element,
                         engine::AudioSource& source, float delayTime, const AudioClipInfo& clipInfo, bool isLoop,
                         std::function<void()> onClipStopCallBack)
    : mOnClipStopCallBack(std::move(onClipStopCallBack)),
      mIsLoop(isLoop),
      mSubEventDataArg(subEventDataArg),
      _containerElement(std::move(element)),
      _chainArg(std::move(chainArg)) {
    InitCacheAudioEmitter(source);
    mDelayTimeLength = delayTime;
    GetAudioClipInfo(clipInfo);
    SetStateToDefault();
    mIsPause = false;
    ResetVolume();
    InDelay = delayTime > 0;
}

OVSoundFade::~OVSoundFade() {
    DestroySecondAudioEmitter();
}

void OVSoundFade::InitCacheAudioEmitter(engine::AudioSource& source) {
    mCacheAudioEmitters = {engine::Ref(source)};
    if (!mIsLoop) return;
    engine::AudioSource& second = source.Owner().AddComponent<engine::AudioSource>();
    second.settings = source.settings;
    second.SetPitch(source.Pitch());
    mCacheAudioEmitters.emplace_back(second);
}

void OVSoundFade::GetAudioClipInfo(const AudioClipInfo& info) {
    mFadeInCurve = info.fadeInEase;
    mFadeOutCurve = info.fadeOutEase;
    mContainerFadeEnterDuration = info.fadeInTime;
    mContainerFadeOutDuration = info.fadeOutTime;
    mTimeStart = info.startTime;
    mTimeEnd = info.endTime;
    mOverrideWavLoopPoints = info.overrideWavLoopPoints;
    mLoopStart = mOverrideWavLoopPoints ? info.loopStart : info.startTime;
    mLoopEnd = mOverrideWavLoopPoints ? info.loopEnd : info.endTime;
    mEndBlankLength = info.endBlankLength;
    mClipLength = mTimeEnd - mTimeStart + mEndBlankLength;
}

engine::AudioSource* OVSoundFade::mAudioEmitter() const {
    return mCacheAudioEmitters.size() == 2 ? mCacheAudioEmitters[m_AudioIndex].Get() : mCacheAudioEmitters[0].Get();
}

engine::AudioSource* OVSoundFade::GetNextAudioEmitter() const {
    if (mCacheAudioEmitters.size() < 2) return nullptr;
    return mCacheAudioEmitters[m_AudioIndex >= 1 ? 0 : m_AudioIndex + 1].Get();
}

engine::AudioSource* OVSoundFade::GetSecondAudioEmitter() const {
    return mCacheAudioEmitters.size() == 2 ? mCacheAudioEmitters[1].Get() : nullptr;
}

void OVSoundFade::IndexAdd() {
    m_AudioIndex = m_AudioIndex + 1 > 1 ? 0 : m_AudioIndex + 1;
}

void OVSoundFade::DestroySecondAudioEmitter() {
    if (mCacheAudioEmitters.size() < 2) return;
    if (engine::AudioSource* second = GetSecondAudioEmitter()) engine::DestroyImmediate(*second);
    mCacheAudioEmitters.pop_back();
    m_AudioIndex = 0;
}

void OVSoundFade::OnUpdate() {
    if (mIsPause || mState == Default) return;
    // Stalled, the pass stands where the pitch left it: its steps see the time of then, and its end doesn't come.
    if (_isStalled) {
        mTimer = _stallTimer;
    } else if (mIsLoop && mState >= FadeEnter && Now() >= _nextAudioPlayTime) {
        StopFunc();
    }
    switch (mState) {
        case Delay: DelayFunc(); break;
        case Play: PlayFunc(); break;
        case FadeEnter: FadeEnterFunc(); break;
        case Normal: NormalFunc(); break;
        case FadeOut: FadeOutFunc(); break;
        case EndBlank: EndBlankFunc(); break;
        default: break;
    }
    // The next pass begins between two updates, so its source must already have the volume that the pass begins
    // with: the clip's fade-in where that pass begins in it, without the action's fade, which only the first has.
    if (mState != Delay) SetOtherAudioEmitterVolume(ClipFadeIn(0, PassFadeInOffset(mLoopStart)) * GetSaveVolume());
    mTimer = NowNarrowed() - mStartTimeNode;
}

void OVSoundFade::StartSound() {
    mStartTimeNode = NowNarrowed();
    mPlayTimeNode = mTimer + mDelayTimeLength;
}

void OVSoundFade::DelayFunc() {
    if (!_startSound) {
        _startSound = true;
        StartSound();
    }
    if (mPlayTimeNode > mTimer) return;
    DelayToPlay();
    PlayFunc();
}

void OVSoundFade::DelayToPlay() {
    mState = Play;
    InDelay = false;
    _isPlaying = true;
}

void OVSoundFade::PlayFirstSound() {
    _nextAudioPlayTime = Now();
    engine::AudioSource& source = *mAudioEmitter();
    source.SetPosition(mTimeStart);
    source.PlayScheduled(_nextAudioPlayTime);
}

void OVSoundFade::PlayFunc() {
    if (!mIsLoop || _isFirstPlay) {
        // The delay has lasted until this update, so the fades and the end are counted from here, where the clip
        // really starts, and not from the delay as it was set.
        mTimer = mDelayTimeLength = NowNarrowed() - mStartTimeNode;
        PlayFirstSound();
    }
    // The first pass starts now; a later one began at its scheduled time, a little before the update that noticed it.
    const double passStart = _nextAudioPlayTime;
    if (mIsLoop) {
        mClipLength = mLoopEnd - mLoopStart + mEndBlankLength;
        float start = mLoopStart;
        if (_isFirstPlay) {
            start = mTimeStart;
            _isFirstPlay = false;
            mClipLength = mEndBlankLength + (mLoopEnd - mTimeStart);
        }
        _fadeInOffset = PassFadeInOffset(start);
    }
    mClipTrueLenght = RuntimeUtils::GetNewClipLengthByPitch(mClipLength, Pitch());
    // A one-shot ends with its part of the clip too: it would otherwise go on sounding past the clip's end until the
    // update after.
    const double passEnd = passStart + mClipTrueLenght;
    mAudioEmitter()->SetScheduledEndTime(passEnd);
    if (mIsLoop) {
        _nextAudioPlayTime = passEnd;
        if (engine::AudioSource* other = GetNextAudioEmitter(); other && mIsNextPassWanted && mIsNextPassWanted()) {
            other->SetPosition(mLoopStart);
            other->PlayScheduled(passEnd);
        }
    }
    // A pass that begins at a pitch of 0, set in the delay or in force from the pass before, stands at its start until
    // the pitch moves, as one that comes to 0 while it plays does; its length was taken as at a pitch of 1.
    if (Pitch() == 0 && !_isStalled) {
        _prePitchValue = 1;
        _remainTime = mDelayTimeLength + mClipTrueLenght - mTimer;
        _preTime = mTimer;
        BeginStall();
    }
    PlayToFadeEnter();
    AdjustNormalNodeAndFadeEnterLength();
    Volume(m_FadeEnterLength > 0 ? 0 : GetSaveVolume());
    FadeEnterFunc();
}

void OVSoundFade::AdjustNormalNodeAndFadeEnterLength() {
    m_FadeEnterLength = std::min(std::max(mContainerFadeEnterDuration, mSubEventDataArg.timeLength), AudibleLength());
    mNormalTimeNode = mTimer + m_FadeEnterLength;
}

void OVSoundFade::AdjustFadeOutNodeAndFadeOutLength() {
    m_FadeOutLength =
        std::min(std::max(mContainerFadeOutDuration, mSubEventDataArg.timeLength), AudibleLength() - m_FadeEnterLength);
    mFadeOutTimeNode = mDelayTimeLength + std::max(AudibleLength() - m_FadeOutLength, 0.0f);
}

void OVSoundFade::FadeEnterFunc() {
    // The authoring tool's monitor hears when the action's fade-in begins and ends.
    if (mSubEventDataArg.timeLength > 0 && !std::exchange(_isFadeStart, true))
        MySendEditorEvent(FadeStateChange{true, _containerCacheID});
    if (mTimer >= mNormalTimeNode) {
        if (_isFadeStart && !std::exchange(_isFadeEnd, true))
            MySendEditorEvent(FadeStateChange{false, _containerCacheID});
        Volume(GetSaveVolume());
        FadeEnterToNormal();
        return NormalFunc();
    }
    using RuntimeUtils::EvaluateIn;
    const auto played = static_cast<float>(mTimer - mDelayTimeLength);
    const float action =
        mSubEventDataArg.timeLength > 0 ? EvaluateIn(mSubEventDataArg.ease, played, mSubEventDataArg.timeLength) : 1;
    Volume(ClipFadeIn(played, _fadeInOffset) * action * GetSaveVolume());
}

float OVSoundFade::PassFadeInOffset(float start) const {
    return mOverrideWavLoopPoints && mLoopStart <= mTimeStart + mContainerFadeEnterDuration ? start - mTimeStart
                                                                                            : _fadeInOffset;
}

float OVSoundFade::ClipFadeIn(float played, float offset) const {
    // A loop start before the clip's start puts a later pass before the beginning of the fade-in, where the curve
    // stands at 0: read before it, the curves give levels below 0 or, bending back, loud ones.
    const float intoClip = std::max(played + offset, 0.0f);
    return mContainerFadeEnterDuration > 0 && intoClip < mContainerFadeEnterDuration
               ? RuntimeUtils::EvaluateIn(mFadeInCurve, intoClip, mContainerFadeEnterDuration)
               : 1;
}

void OVSoundFade::FadeEnterToNormal() {
    mState = Normal;
    AdjustFadeOutNodeAndFadeOutLength();
}

void OVSoundFade::NormalFunc() {
    if (mTimer < mFadeOutTimeNode) return Volume(GetSaveVolume());
    NormalToFadeOut();
    FadeOutFunc();
}

void OVSoundFade::NormalToFadeOut() {
    mState = FadeOut;
    mEndBlankNode = mFadeOutTimeNode + m_FadeOutLength;
}

void OVSoundFade::FadeOutFunc() {
    if (mTimer >= mEndBlankNode) {
        Volume(0);
        return FadeOutToEndBlank();
    }
    // The curve is read with the time left in the window, against the clip's own fade-out time: it falls to 0 at the
    // window's end, and stays at 1 while more than the clip's fade-out is left.
    const auto left = static_cast<float>(m_FadeOutLength - (mTimer - mFadeOutTimeNode));
    const float fade =
        m_FadeOutLength > 0 ? RuntimeUtils::EvaluateIn(mFadeOutCurve, left, mContainerFadeOutDuration) : 1;
    Volume(fade * GetSaveVolume());
}

void OVSoundFade::FadeOutToEndBlank() {
    mState = EndBlank;
    mStopTimeNode = mEndBlankNode + mEndBlankLength;
    if (mTimer >= mStopTimeNode) EndBlankToStop();
}

void OVSoundFade::EndBlankFunc() {
    if (mTimer >= mStopTimeNode) EndBlankToStop();
}

void OVSoundFade::EndBlankToStop() {
    _finishSound = true;
    IndexAdd();
    SetStateToDefault();
    if (mOnClipStopCallBack) mOnClipStopCallBack();
}

void OVSoundFade::ForceStop() {
    StopFunc();
}

void OVSoundFade::StopFunc() {
    SetStateToDefault();
    IndexAdd();
    if (mOnClipStopCallBack) mOnClipStopCallBack();
}

void OVSoundFade::RePlay() {
    mTimer = 0;
    mDelayTimeLength = 0;
    _startSound = false;
    _isStalled = false;
    ResetRemainTime();
    ResetSoundNode();
    SetStateToDefault();
}

void OVSoundFade::Clear() {
    RePlay();
    mIsLoop = false;
}

void OVSoundFade::BeginState() {
    mTimer = 0;
    mState = Delay;
}

void OVSoundFade::SoundFadeVolume() {
    BeginState();
}

void OVSoundFade::ResetSoundNode() {
    const engine::AudioSource* source = mAudioEmitter();
    mClipTrueLenght = RuntimeUtils::GetNewClipLengthByPitch(mClipLength, source ? source->Pitch() : 1);
    mSubEventDataArg.timeLength = 0;
    mStopTimeNode = mClipTrueLenght + mDelayTimeLength;
}

float OVSoundFade::Pitch() const {
    const engine::AudioSource* source = mAudioEmitter();
    return source ? source->Pitch() : 1;
}

void OVSoundFade::Volume(float volume) {
    engine::AudioSource* source = mAudioEmitter();
    if (!source) return;
    source->settings.volume = volume;
    SetOtherAudioEmitterVolume(volume);
}

void OVSoundFade::SetOtherAudioEmitterVolume(float volume) {
    if (engine::AudioSource* other = GetNextAudioEmitter()) other->settings.volume = volume;
}

void OVSoundFade::SetOtherAudioEmitterMute(bool mute) {
    if (engine::AudioSource* other = GetNextAudioEmitter()) other->settings.mute = mute;
}

void OVSoundFade::SetOtherAudioEmitterPitch(float pitch) {
    if (engine::AudioSource* other = GetNextAudioEmitter()) other->SetPitch(pitch);
}

void OVSoundFade::ChangeOtherAudioEmitterStartTime(float delta) {
    if (!mIsLoop || _nextAudioPlayTime < Now()) return;
    _nextAudioPlayTime += delta;
    mAudioEmitter()->SetScheduledEndTime(_nextAudioPlayTime);
    if (engine::AudioSource* other = GetNextAudioEmitter()) other->SetScheduledStartTime(_nextAudioPlayTime);
}

void OVSoundFade::SetPitch(float pitch) {
    // A loop's next pass may have begun on its source since the last update: the change is to that pass, not to the
    // one that has ended.
    if (HasNextPassBegun()) OnUpdate();
    engine::AudioSource* source = mAudioEmitter();
    if (!source) return;
    _prePitchValue = Pitch();
    // Before the pass starts nothing is reckoned: its length is taken at the pitch of then, and the delay is real time.
    const bool isPassRunning = mState != Delay && mState != Default;
    if (_isStalled) EndStall();
    if (isPassRunning) {
        // What is left is reckoned from the start of the pass with its delay, since the timer counts the delay too.
        if (_remainTime == NotComputed) {
            mClipTrueLenght = RuntimeUtils::GetNewClipLengthByPitch(mClipLength, _prePitchValue);
            _remainTime = mDelayTimeLength + mClipTrueLenght - mTimer;
        } else {
            _remainTime -= mTimer - _preTime;
        }
        _preTime = mTimer;
    }
    source->SetPitch(pitch);
    SetOtherAudioEmitterPitch(pitch);
    if (isPassRunning && pitch == 0) BeginStall();
    ChangeAllNoteByPitch(pitch);
}

void OVSoundFade::BeginStall() {
    _isStalled = true;
    _stallTimer = mTimer;
    _stallPitch = _prePitchValue;
    if (!mIsPause) HoldPass();
}

void OVSoundFade::HoldPass() {
    // Put off until well beyond any stall that a game holds, and set again when the pitch moves.
    const double later = Now() + HeldFor;
    if (engine::AudioSource* source = mAudioEmitter()) source->SetScheduledEndTime(later);
    if (engine::AudioSource* other = GetNextAudioEmitter()) other->SetScheduledStartTime(later);
}

void OVSoundFade::EndStall() {
    _isStalled = false;
    // Nothing of the pass was played while it stood: all that was to come comes that much later, and what was left
    // is rescaled from the pitch it had before.
    const float stall = mTimer - _stallTimer;
    for (float* node : {&mPlayTimeNode, &mNormalTimeNode, &mFadeOutTimeNode, &mEndBlankNode, &mStopTimeNode}) {
        if (*node > _stallTimer) *node += stall;
    }
    mClipTrueLenght += stall;
    _preTime += stall;
    _prePitchValue = _stallPitch;
    if (mIsPause) {
        // The resume schedules the sources.
        if (mIsLoop) _nextAudioRemainTime += stall;
        return;
    }
    if (!mIsLoop) return mAudioEmitter()->SetScheduledEndTime(mStartTimeNode + mDelayTimeLength + mClipTrueLenght);
    _nextAudioPlayTime += stall;
    mAudioEmitter()->SetScheduledEndTime(_nextAudioPlayTime);
    engine::AudioSource* other = GetNextAudioEmitter();
    if (!other) return;
    if (other->IsPlaying()) return other->SetScheduledStartTime(_nextAudioPlayTime);
    // A pause in the stall took the next pass back.
    if (mIsNextPassWanted && mIsNextPassWanted()) {
        other->SetPosition(mLoopStart);
        other->PlayScheduled(_nextAudioPlayTime);
    }
}

void OVSoundFade::ChangeAllNoteByPitch(float pitch) {
    // In the delay nothing is reckoned yet: the pass is taken at the pitch it starts with.
    if (pitch == 0 || _remainTime == 0 || _remainTime == NotComputed) return;
    const float rescaled = RuntimeUtils::GetNewClipLengthByPitch(_remainTime * _prePitchValue, pitch);
    const float delta = rescaled - _remainTime;
    mClipTrueLenght = rescaled + _preTime - mDelayTimeLength;
    _remainTime = rescaled;
    for (float* node : {&mPlayTimeNode, &mNormalTimeNode, &mFadeOutTimeNode, &mStopTimeNode}) {
        if (*node > mTimer) *node += delta;
    }
    if (mIsPause) {
        // Resumed, the next pass begins that much later.
        if (mIsLoop) _nextAudioRemainTime += delta;
        return;
    }
    if (mIsLoop) return ChangeOtherAudioEmitterStartTime(delta);
    mAudioEmitter()->SetScheduledEndTime(mStartTimeNode + mDelayTimeLength + mClipTrueLenght);
}

void OVSoundFade::PauseAudioFunction(const std::function<void()>& pauseCall) {
    // Paused again, it keeps what it had left: the time to a loop's next pass was taken as the first pause began.
    if (mIsPause) return;
    // A pass may have begun since the last update, and it is kept.
    if (mState != Delay) OnUpdate();
    mIsPause = true;
    if (pauseCall) pauseCall();
    engine::AudioSource* source = mAudioEmitter();
    if (mState == Delay || mState == Default || !source) return;
    _audioEmitterPlayLength = source->Position();
    source->Pause();
    if (mIsLoop && _nextAudioPlayTime > 0) {
        _nextAudioRemainTime = _nextAudioPlayTime - Now();
        if (engine::AudioSource* other = GetNextAudioEmitter()) other->Stop();
    }
}

void OVSoundFade::ResumeAudio() {
    if (!std::exchange(mIsPause, false)) return;
    const double now = Now();
    mStartTimeNode = static_cast<float>(now) - mTimer;
    // A play paused in its delay hasn't started its sound yet.
    if (mState == Delay || mState == Default || !mAudioEmitter()) return;
    engine::AudioSource& source = *mAudioEmitter();
    source.SetPosition(_audioEmitterPlayLength);
    source.Play();
    const bool isLoopPassLeft = mIsLoop && _nextAudioRemainTime > 0;
    // What was left until the next pass when the pause began is reckoned with the stall when the pitch moves.
    if (isLoopPassLeft || (mIsLoop && _isStalled)) _nextAudioPlayTime = now + _nextAudioRemainTime;
    // A loop's pass ends where the next begins. The timer of a pass after the first counts from the update that
    // found it begun, a little after it did, so the end is not reckoned from it. Otherwise the end is reckoned from
    // the start of the pass with its delay, since the timer counts the delay too.
    source.SetScheduledEndTime(isLoopPassLeft ? _nextAudioPlayTime
                                              : now + (mDelayTimeLength + mClipTrueLenght - mTimer));
    if (_isStalled) return HoldPass();
    if (!isLoopPassLeft) return;
    if (engine::AudioSource* other = GetNextAudioEmitter(); other && mIsNextPassWanted && mIsNextPassWanted()) {
        other->SetPosition(mLoopStart);
        other->PlayScheduled(_nextAudioPlayTime);
    }
}

bool OVSoundFade::HasNextPassBegun() const {
    return mIsLoop && !mIsPause && !_isStalled && mState >= FadeEnter && Now() >= _nextAudioPlayTime;
}

void OVSoundFade::StopNextPass() {
    if (HasNextPassBegun()) return;
    if (engine::AudioSource* other = GetNextAudioEmitter()) other->Stop();
}

}  // namespace OVLibrarySound
