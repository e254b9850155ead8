/*
 * Implements a pooled voice: a scene object with an audio source, two filters and a trigger that
 * fires when the object is destroyed. A play runs through SetParent, SetAudioObjectInfo and Play,
 * in that order, after which OnUpdate steps the timeline and reapplies volume, pitch, priority,
 * pan and filters. Stops, pauses and resumes are tweens that scale the timeline's percentages. The
 * ways to an end meet in ReleaseAudioObject, which undoes the play, tells the player and gives the
 * voice back to the pool.
 */
#include "sound/runtime/voice/audio_object.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/scene/destruction.hpp"
#include "engine/scene/scene_object.hpp"
#include "sound/model/authoring/capture_log.hpp"
#include "sound/model/project/sound_loaders.hpp"
#include "sound/model/project/sound_resources.hpp"
#include "sound/runtime/properties/audio_state_cache_model.hpp"
#include "sound/runtime/sound_system.hpp"
#include "sound/runtime/voice/audio_object_pool_model.hpp"

namespace OVLibrarySound {
namespace {

// Also the mark of a released voice: ReleaseAudioObject does nothing more for an object with this
// name.
constexpr const char* IdleName = "(idle voice)";
/// A stop's fade ends as soon as it has come down to this.
constexpr float StopThreshold = 0.01f;
// A volume at or below this is passed on as exactly 0.
constexpr float SilenceThreshold = 0.0001f;
constexpr float MaxFilterPercent = 100;

// Pause and Resume both build the name here, so that a resume finds only the pause made for the
// same player and id.
std::string PauseName(std::string_view playerName, int id) {
    return fmt::format("Pause:{}_{}", playerName, id);
}

/// The filter is handed a percentage, and switched on or off, only when that has changed.
template <class Filter>
void UpdateFilter(Filter& filter, float percent, bool& isUsed, float& applied, float (*toFrequency)(float)) {
    const float clamped = std::clamp(percent, 0.0f, MaxFilterPercent);
    // The comparison is with the clamped value, so 130 after 100 changes nothing. Exact equality
    // is enough, because `applied` holds an earlier result of the same clamp.
    if ((clamped > 0) == isUsed && clamped == applied) return;
    isUsed = clamped > 0;
    applied = clamped;
    filter.SetEnabled(isUsed);
    filter.cutoffFrequency = toFrequency(clamped);
}

}  // namespace

void EndOfLifeTrigger::OnObjectDestroyed() {
    // The trigger is disabled while the voice hangs under the runtime's own object, and its
    // destruction is then not reported from here.
    if (!Enabled()) return;
    // The callback is taken out before it is called, so it can't run twice, even if the call leads
    // back here.
    if (const auto call = std::exchange(mEndOfLifeCallBack, nullptr)) call();
}

float ContainerAndAddition::Addition(SoundProperty property) const {
    switch (property) {
        case SoundProperty::Volume: return VolumeAddition;
        case SoundProperty::Pitch: return PitchAddition;
        case SoundProperty::Lpf: return LpfAddition;
        case SoundProperty::Hpf: return HpfAddition;
    }
    return 0;
}

AudioObject::AudioObject() {
    auto& owner = engine::SceneObject::Create(IdleName);
    mOwner = owner;
    mAudioEmitter = owner.AddComponent<engine::AudioSource>();
    lowPassFilter = owner.AddComponent<engine::AudioLowPassFilter>();
    highPassFilter = owner.AddComponent<engine::AudioHighPassFilter>();
    mEndOfLifeTrigger = owner.AddComponent<EndOfLifeTrigger>();
    ResetPassFilter();
    // It stays off until SetParent gives the voice a parent that may go away.
    mEndOfLifeTrigger->SetEnabled(false);
}

void AudioObject::ResetTrans() {
    if (mOwner) mOwner->GetTransform().SetLocalPosition(engine::Vec3(0));
}

void AudioObject::SetParent(engine::SceneObject& parent, bool isOtherParent) {
    // The local position is kept, so the voice moves along to its new parent at the same offset.
    mOwner->SetParent(&parent, engine::Keep::Local);
    // Only a node of the game's can go while the voice plays; the runtime's own object lasts.
    mEndOfLifeTrigger->SetEnabled(isOtherParent);
    if (isOtherParent) {
        // A strong pointer would let the voice's own component keep it alive. Taking the weak one
        // requires that the voice is already held by a shared pointer.
        mEndOfLifeTrigger->AddCallBack([weak = weak_from_this()] {
            if (const auto voice = weak.lock()) voice->EndOfLifeCall();
        });
    }
    mAudioEmitter->SetEnabled(true);
}

// Must come after SetParent, because the parent decides between flat and placed sound, and before
// Play, which uses the container, the element and the cache stored here.
void AudioObject::SetAudioObjectInfo(ExecutionTag chainArg, ContainerNode element,
                                     std::shared_ptr<OVSoundConfig> soundContainer, PlayOver audioObjectPlayOver,
                                     engine::Ref<GameSaveCacheModel> gameSaveCache) {
    mAudioObjectPlayOver = std::move(audioObjectPlayOver);
    mSoundContainer = std::move(soundContainer);
    // Taking the clip's name also removes the idle mark. Without that, the later release would
    // take the voice for one released already and skip the player's callback.
    if (auto* clipInfo = GetClipInfo()) mOwner->SetName(clipInfo->GetClipName());
    _chainArg = std::move(chainArg);
    mElement = std::move(element);
    _gameSaveCacheModel = gameSaveCache;
    // This replaces the source's settings as a whole, so the spatial ones have to be written after
    // it.
    SetSoundSetting();
    SetSoundSetting3D(*mSoundContainer);
}

void AudioObject::Play(int id) {
    _containerCacheID = id;
    // Set before PlayFade, since the first application of the values is skipped without it, and
    // since PlayFade may itself release the voice and clear it again.
    _isNeedUpdate = true;
    mIsStop = false;
    PlayFade();
}

ICanGetClipInfo* AudioObject::GetClipInfo() const {
    auto* clipInfo = dynamic_cast<ICanGetClipInfo*>(mSoundContainer.get());
    if (!clipInfo) SoundLog::LogError("mSoundContainer 类型不能转换为 ICanGetClipInfo!", LogTag::SystemLog);
    return clipInfo;
}

void AudioObject::SetSoundSetting() {
    auto* clipInfo = GetClipInfo();
    // Every setting other than the clip returns to its default, so nothing carries over from an
    // earlier play.
    mAudioEmitter->settings = {.clip = clipInfo ? clipInfo->GetClip(mAudioEmitter.Get()) : nullptr};
    GetAllAddition(mElement);
    ResetPassFilter();
}

void AudioObject::SetSoundSetting3D(const OVSoundConfig& container) {
    engine::AudioSourceSettings& settings = mAudioEmitter->settings;
    const engine::Component* driver = Runtime().driver.Get();
    // A voice directly under the driver is flat. Any other parent makes it placed, and so does a
    // missing driver.
    const bool is3D = !driver || mOwner->Parent() != &driver->Owner();
    settings.spatialBlend = is3D ? 1 : 0;
    settings.minDistance = is3D ? container.GetMinDistance() : 1;
    settings.maxDistance = is3D ? container.GetMaxDistance() : 500;
    settings.spread = is3D ? container.GetSpread() : 0;
    settings.outputGroup = container.GetMixerGroup();
    if (!settings.outputGroup) SoundLog::LogError("当前声音的mixer为空", LogTag::SystemLog);
}

void AudioObject::GetAllAddition(ContainerNode element) {
    // Collects the element and its ancestors, stopping at the first node without a container.
    // Entries are appended, so the list must be empty beforehand, which ResetAllState sees to on
    // release.
    for (ContainerNode node = std::move(element); node && node->referenceContainer(); node = node->ParentContainer()) {
        _volumeSaveValue = 1;
        _allAddition.push_back({node, node->GetAddVolume(), node->GetAddPitch(), node->GetAddition(SoundProperty::Lpf),
                                node->GetAddition(SoundProperty::Hpf)});
    }
}

// The remembered percentages are reset along with the filters. Otherwise UpdateFilter could find
// the old value unchanged and leave a filter off that the next play needs.
void AudioObject::ResetPassFilter() {
    _useLowPassFilter = _useHighPassFilter = false;
    _lpfPercent = _hpfPercent = 0;
    if (lowPassFilter) lowPassFilter->SetEnabled(false);
    if (highPassFilter) highPassFilter->SetEnabled(false);
}

void AudioObject::PlayFade() {
    OVSoundConfig& container = *mSoundContainer;
    AudioClipInfo timing;
    if (auto* reference = container.GetAudioClipItemInfo()) {
        timing = reference->GetAudioClipInfo();
    } else if (container.GetContainerType() == ContainerType::SoundEmpty) {
        // An empty container has no clip, so its configured length serves as the timeline and the
        // voice still ends in time.
        timing.endTime = container.GetClipLength();
    } else {
        // Nothing would ever end a voice without a timeline, so it ends here.
        SoundLog::LogError("没有获取到该容器的AudioClipInfo", LogTag::SystemLog);
        return ReleaseAudioObject(false);
    }
    // The two delays add up: 0.5 from the cache and 0.2 from the curve make 0.7.
    const float delay = GameSaveCacheModel::GetDelay(*mElement) + mElement->GetRTPCDelay();
    const bool isLoop = container.mLoopModeBox.mIsLoop;
    // The callbacks hold a bare `this`, which works because the voice owns the fade.
    mOVSoundFade = std::make_unique<OVSoundFade>(_chainArg, mSubEventDataArg, mElement, *mAudioEmitter, delay, timing,
                                                 isLoop, [this] { ClipStopCallBack(); });
    mOVSoundFade->mIsNextPassWanted = [this] { return IsNextPassWanted(); };
    mOVSoundFade->SetContainerCacheID(_containerCacheID);
    if (delay > 0) Notify(CaptureDescription::DelayStarted);
    // Applied before the timeline begins, so that the sound doesn't start with values that are
    // corrected an update later.
    UpdateAllData();
    mOVSoundFade->BeginState();
}

void AudioObject::OnUpdate() {
    if (!_isNeedUpdate || !mOVSoundFade) return;
    // Its source may have been removed from under it. Such a voice is of no more use: its object goes, and its player
    // is told, as when the object is destroyed, since nothing else would end the play.
    if (!mAudioEmitter) {
        if (mOwner) engine::Destroy(*mOwner);
        return ReleaseAudioObject(true);
    }
    // Remembered beforehand, because the step below may leave the delay, and the playing event is
    // due just at that moment.
    const bool wasInDelay = mOVSoundFade->mState == OVAudioSoundState::Delay;
    mOVSoundFade->OnUpdate();
    // The step may have ended the clip and released the voice through ClipStopCallBack, leaving
    // nothing to apply the values to.
    if (!_isNeedUpdate) return;
    if (wasInDelay && mOVSoundFade->mState != OVAudioSoundState::Delay)
        MySendEditorEvent(SendCaptureLogPlayingEvent{_chainArg, mElement});
    UpdateAllData();
}

void AudioObject::UpdateAllData() {
    if (!_isNeedUpdate || mElement->containerType == ContainerType::SoundEmpty) return;
    UpdatePriority();
    UpdateSpeakerPanning();
    UpdateAllAddition();
    // Last, because a stop whose fade completes here ends the sound.
    PlaySoundTween();
}

void AudioObject::UpdatePriority() {
    const int priority = mElement->GetPriority() + engine::ToInt(mElement->GetRTPCPriority());
    // A source for the next pass may already be prepared, and it gets the same value so that the
    // change of source isn't heard as a jump. Either pointer may be null.
    for (engine::AudioSource* source : {mOVSoundFade->mAudioEmitter(), mOVSoundFade->GetNextAudioEmitter()}) {
        if (source && source->settings.priority != priority) source->settings.priority = priority;
    }
}

void AudioObject::UpdateSpeakerPanning() {
    const float pan = mElement->GetRTPCSpeakerPanning();
    for (engine::AudioSource* source : {mOVSoundFade->mAudioEmitter(), mOVSoundFade->GetNextAudioEmitter()}) {
        if (source && !FloatExtension::CustomEquals(source->settings.stereoPan, pan)) source->settings.stereoPan = pan;
    }
}

// For a node and its parent with volumes 0.5 and 0.8 the result is 0.4, while low-pass values of
// 20 and 60 give 60. The list was fixed at the start of the play, but the values are read anew at
// each call.
void AudioObject::UpdateAllAddition() {
    // Volumes and pitches multiply up the tree; of the filters, the strongest counts.
    float volume = 1;
    float pitch = 1;
    float lowPass = 0;
    float highPass = 0;
    GameSaveCacheModel& values = *_gameSaveCacheModel;
    for (const ContainerAndAddition& entry : _allAddition) {
        const ContainerTreeElement& node = *entry.TargetElement;
        volume *= values.GetVolume(node, entry.VolumeAddition);
        pitch *= values.GetPitch(node, entry.PitchAddition);
        lowPass = std::max(lowPass, values.GetLpf(node, entry.LpfAddition));
        highPass = std::max(highPass, values.GetHpf(node, entry.HpfAddition));
    }
    UpdateVolume(volume);
    UpdatePitch(pitch);
    UpdatePassFilter(lowPass, highPass);
}

void AudioObject::UpdateVolume(float volume) {
    // Only the product is clamped, so 1.5 under a parent of 0.5 still gives 0.75, whereas 1.5
    // under 0.8 gives 1 instead of 1.2.
    const float clamped = engine::Clamp01(volume);
    if (clamped == _volumeSaveValue) return;
    // The value before rounding to silence is remembered, since that is what the next call
    // compares with.
    _volumeSaveValue = clamped;
    mOVSoundFade->VolumeSaveValue = std::abs(clamped) <= SilenceThreshold ? 0 : clamped;
}

void AudioObject::UpdatePitch(float pitch) {
    const float clamped = std::clamp(pitch, SoundSourceConfig::MINPITCH, SoundSourceConfig::MAXPITCH);
    if (clamped != mOVSoundFade->Pitch()) mOVSoundFade->SetPitch(clamped);
}

void AudioObject::UpdatePassFilter(float lowPass, float highPass) {
    UpdateFilter(*lowPassFilter, lowPass, _useLowPassFilter, _lpfPercent, RuntimeUtils::PercentToCutOffHighFrequency);
    UpdateFilter(*highPassFilter, highPass, _useHighPassFilter, _hpfPercent, RuntimeUtils::PercentToCutOffLowFrequency);
}

void AudioObject::PlaySoundTween() {
    _soundTweenStop.OnUpdate();
    _soundTweenPause.OnUpdate();
}

void AudioObject::Pause(const SubEventDataArg& arg, std::string_view playerName, int id) {
    const std::string name = PauseName(playerName, id);
    // A repeat of the same pause is ignored, so its fade doesn't start over.
    if (!mOVSoundFade || SoundTween::IsTargetName(&_soundTweenPause, name)) return;
    SubEventDataArg fade = arg;
    // The fade sets out from the present level, so a pause that interrupts a resume goes on from
    // there without a jump.
    fade.FadeStartValue = mOVSoundFade->ResumePercent;
    AudioTweenData::PlayAudioState([this](float value) { mOVSoundFade->ResumePercent = value; },
                                   [this] {
                                       // A stop already fading is held as well. It stands still
                                       // with the sound and continues in Resume.
                                       mOVSoundFade->PauseAudioFunction([this] { _soundTweenStop.PauseTween(); });
                                       // Leaves the level at silence, from which Resume fades up.
                                       mOVSoundFade->ResumePercent = 0;
                                       Notify(CaptureDescription::Paused);
                                       MySendEditorEvent(ChangeAudioPauseState{_containerCacheID, true});
                                   },
                                   _soundTweenPause, fade, name);
}

void AudioObject::Resume(const SubEventDataArg& arg, std::string_view playerName, int id) {
    // Only the pause made under this player and id can be undone. After a resume the tween is
    // named "Resume", so a second one finds no match.
    if (!mOVSoundFade || _soundTweenPause.Name() != PauseName(playerName, id)) return;
    // The source has to run again before the level rises, or the fade would pass unheard.
    mOVSoundFade->ResumeAudio();
    _soundTweenStop.ResumeTween();
    Notify(CaptureDescription::Resumed);
    MySendEditorEvent(ChangeAudioPauseState{_containerCacheID, false});
    const auto set = [this](float value) { mOVSoundFade->ResumePercent = value; };
    SubEventDataArg fade = arg;
    fade.FadeStartValue = mOVSoundFade->ResumePercent;
    fade.FadeEndValue = 1;
    // The completion sets exactly 1, whatever value the last step left.
    AudioTweenData::PlayAudioState(set, std::bind_front(set, 1.0f), _soundTweenPause, fade, "Resume");
}

void AudioObject::FadeStop(const SubEventDataArg& arg, int id, bool byLimit) {
    const std::string name = fmt::format("StopAudio:{}", id);
    // A repeat of the same stop counts only if it would finish sooner. With 0.5 left, a new length
    // of 2 is ignored and one of 0.2 takes over.
    if (!mOVSoundFade || (_soundTweenStop.Name() == name && _soundTweenStop.RemainTime() <= arg.timeLength)) return;
    const auto step = [this](float value) {
        mOVSoundFade->PlayPercent = value;
        // The completion is brought forward once the fade is practically silent, so the voice
        // isn't kept for the inaudible rest.
        if (value <= StopThreshold) _soundTweenStop.OnComplete();
    };
    SubEventDataArg fade = arg;
    fade.FadeStartValue = 1;
    AudioTweenData::PlayAudioState(
        step, [this, byLimit] { StopSound(byLimit); }, _soundTweenStop, fade, name);
}

// The notices are sent first, while the timeline still knows whether it was paused or waiting. A
// stop by limit omits only the "stopped" notice.
void AudioObject::StopSound(bool byLimit) {
    if (!mOVSoundFade) return;
    if (mOVSoundFade->IsPause()) Notify(CaptureDescription::PausedAborted);
    if (mOVSoundFade->InDelay) Notify(CaptureDescription::DelayAborted);
    if (!byLimit) Notify(CaptureDescription::Stopped);
    mOVSoundFade->PlayPercent = 0;
    // Set before the forced stop, so that a clip end reported by it releases the voice and doesn't
    // begin another loop.
    mIsStop = true;
    mOVSoundFade->ForceStop();
}

void AudioObject::BreakLoop() {
    // A pass that has begun on its source since the last update is let play; only one still to come is taken back.
    if (mOVSoundFade && mOVSoundFade->HasNextPassBegun()) mOVSoundFade->OnUpdate();
    // The pass now playing runs to its end, where ClipStopCallBack sees this flag and releases the
    // voice.
    mIsStop = true;
    if (mOVSoundFade) mOVSoundFade->StopNextPass();
}

void AudioObject::ClipStopCallBack() {
    // The count is handed over as the voice's own, so that it can be carried from pass to pass.
    // IsNextPassWanted passes a copy for that reason.
    const bool isLoop = mSoundContainer && mSoundContainer->GetIsLoop(mLoopsCount);
    if (!isLoop || mIsStop) return ReleaseAudioObject(false);
    OVSoundFade& fade = *mOVSoundFade;
    fade.mTimer = 0;
    // The configured delay applies to the first pass only. The state goes back to Delay below, but
    // with a length of 0.
    fade.mDelayTimeLength = 0;
    fade._startSound = false;
    fade.ResetRemainTime();
    fade.ResetSoundNode();
    fade.mState = OVAudioSoundState::Delay;
    fade.mStartTimeNode = static_cast<float>(engine::Audio().Now());
    fade.mPlayTimeNode = 0;
}

bool AudioObject::IsNextPassWanted() const {
    if (!mSoundContainer || mIsStop) return false;
    // Asking must not use up a loop, so the container gets a copy of the count.
    int passes = mLoopsCount;
    return mSoundContainer->GetIsLoop(passes);
}

float AudioObject::GetAudioPlayLengthRemain() const {
    if (!mOVSoundFade || !mSoundContainer) return 0;
    // The container's configured delay is taken off the timer: 3 with a delay of 0.5 gives 2.5.
    // The result is negative while the timer is below the delay.
    return mOVSoundFade->GetTimer() - mSoundContainer->mSoundSourceConfig.mDelay;
}

void AudioObject::EndOfLifeCall() {
    if (mOVSoundFade) mOVSoundFade->SetStateToDefault();
    ReleaseAudioObject(true);
}

void AudioObject::ReleaseAudioObject(bool isDestroy) {
    // Cleared ahead of everything else, since OnUpdate and UpdateAllData check it when control
    // returns to them from a step that led here.
    _isNeedUpdate = false;
    if (mOVSoundFade) mOVSoundFade->DestroySecondAudioEmitter();
    // Released already: its name says so, or, with its object gone (with the driver, say), it has no container left.
    if (mOwner ? mOwner->Name() == IdleName : !mSoundContainer) return;
    // The player's callback may drop the last other reference, and this one keeps the voice alive
    // until it is back in the pool.
    const auto self = shared_from_this();
    ResetAllState();
    if (mAudioEmitter) {
        mAudioEmitter->Stop();
        mAudioEmitter->settings = {};
    }
    ResetPassFilter();
    // With the scene object gone there is no name to check, and the missing container is then what
    // marks the voice as released.
    mSoundContainer = nullptr;
    mIsStop = false;
    mLoopsCount = 0;
    const bool finished = mOVSoundFade && mOVSoundFade->_finishSound;
    // It goes back last, so that whatever its player starts next gets another voice.
    if (mAudioObjectPlayOver) mAudioObjectPlayOver(finished, isDestroy);
    if (mOwner) mOwner->SetName(IdleName);
    // The system is looked up without building it, so a release while there is none simply ends
    // here.
    if (OVSoundSystem* sound = OVSoundSystem::instance) sound->UnSpawnAudioObject(self);
}

void AudioObject::ResetAllState() {
    _allAddition.clear();
    _volumeSaveValue = 1;
    KillSoundTween();
    if (!mOVSoundFade) return;
    mOVSoundFade->ResetVolume();
    mOVSoundFade->Clear();
}

void AudioObject::KillSoundTween() {
    // Dropped without their completions: what they would finish is being undone here anyway.
    _soundTweenPause = {};
    _soundTweenStop = {};
}

float AudioObject::GetMixerVolume(const engine::AudioMixerGroup* group, const engine::AudioMixer* mixer, float db) {
    if (!group || !mixer) return 0;
    float volume = group->volume + db;
    // Filled at first use and kept. If there is no project yet, it stays empty and the next call
    // tries again.
    if (_mixerList.empty()) {
        const auto project = OVSoundResources::instance();
        if (MixerListAsset* mixers = project ? project->mixerListAsset().get() : nullptr)
            _mixerList = mixers->mixerList;
    }
    return GetAllParentVolume(*mixer, FindShared(_mixerList, group->Name(), &TreeElement::m_Name), volume);
}

// The caller has already counted the node's own group, so only ancestors are added: a group at -3
// under a parent at -6 gives -9. A parent missing from the mixer adds nothing, and a null node
// returns the volume unchanged.
float AudioObject::GetAllParentVolume(const engine::AudioMixer& mixer, std::shared_ptr<MixerTreeElement> node,
                                      float volume) const {
    while (node && node->audioMixerType == AudioMixerType::Group) {
        auto parentNode = std::dynamic_pointer_cast<MixerTreeElement>(node->parent());
        if (!parentNode) break;
        if (const auto parentGroup = AudioMixerExtension::GetAudioMixerGroupByName(&mixer, parentNode->m_Name))
            volume += parentGroup->volume;
        node = std::move(parentNode);
    }
    return volume;
}

void AudioObject::Notify(std::string_view description) const {
    CaptureLogUtility::SendNotification(_chainArg, description, mElement, false, "");
}

}  // namespace OVLibrarySound
