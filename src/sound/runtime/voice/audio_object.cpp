#include "sound/runtime/voice/audio_object.hpp"

#include "engine/scene/destruction.hpp"
#include "engine/scene/scene_object.hpp"
#include "sound/model/authoring/capture_log.hpp"
#include "sound/model/project/sound_loaders.hpp"
#include "sound/model/project/sound_resources.hpp"
#include "sound/runtime/properties/audio_state_cache_model.hpp"
#include "sound/runtime/voice/audio_object_pool_model.hpp"

namespace OVLibrarySound {
namespace {

constexpr const char* IdleName = "(idle voice)";
/// A stop's fade ends as soon as it has come down to this.
constexpr float StopThreshold = 0.01f;
constexpr float SilenceThreshold = 0.0001f;

std::string PauseName(std::string_view playerName, int id) {
    return fmt::format("Pause:{}_{}", playerName, id);
}

std::optional<int> PassCountOf(const OVSoundConfig& container) {
    if (!container.IsLoop() || container.GetContainerType() == ContainerType::SoundEmpty) return std::nullopt;
    return container.mLoopModeBox.mLoopsType == LoopsType::Inifinite ? std::numeric_limits<int>::max()
                                                                     : std::max(container.mLoopModeBox.mLoopsCount, 1);
}

template <class Filter>
void SetFilter(Filter& filter, float percent, float (*toFrequency)(float)) {
    filter.SetEnabled(percent > 0);
    filter.cutoffFrequency = toFrequency(percent);
}

}  // namespace

void EndOfLifeTrigger::OnObjectDestroyed() {
    if (const auto call = std::exchange(mEndOfLifeCallBack, nullptr)) call();
}

AudioObject::AudioObject() {
    auto& owner = engine::SceneObject::Create(IdleName);
    mAudioEmitter = owner.AddComponent<engine::AudioSource>();
    lowPassFilter = owner.AddComponent<engine::AudioLowPassFilter>();
    highPassFilter = owner.AddComponent<engine::AudioHighPassFilter>();
    mEndOfLifeTrigger = owner.AddComponent<EndOfLifeTrigger>();
}

void AudioObject::SetParent(engine::SceneObject& parent, bool isOtherParent) {
    mAudioEmitter->Owner().SetParent(&parent, engine::Keep::Local);
    isSpatial = isOtherParent;
    mEndOfLifeTrigger->AddCallBack([weak = weak_from_this()] {
        if (const auto voice = weak.lock()) voice->EndOfLifeCall();
    });
}

void AudioObject::ResetTrans() {
    if (mAudioEmitter) mAudioEmitter->GetTransform().SetLocalPosition(engine::Vec3(0));
}

void AudioObject::EndOfLifeCall() {
    ReleaseAudioObject(true);
}

void AudioObject::Play(VoiceRequest request) {
    play = std::move(request);
    mAudioEmitter->Owner().SetName(play->container->GetClipName());
    SetSoundSetting();
    SetSoundSetting3D(*play->container);
    PlayFade();
}

void AudioObject::SetSoundSetting() {
    mAudioEmitter->settings = {.clip = play->container->GetClip()};
    mAudioEmitter->SetPitch(1);
    GetAllAddition(play->element);
    ResetPassFilter();
}

void AudioObject::SetSoundSetting3D(const OVSoundConfig& container) {
    engine::AudioSourceSettings& settings = mAudioEmitter->settings;
    settings.outputGroup = container.GetMixerGroup();
    if (!settings.outputGroup) SoundLog::LogError(LogTag::SystemLog, "当前声音的mixer为空");
    // A voice of the runtime's own is heard alike everywhere, with the settings' flat defaults.
    if (!isSpatial) return;
    settings.spatialBlend = 1;
    settings.minDistance = container.GetMinDistance();
    settings.maxDistance = container.GetMaxDistance();
    settings.spread = container.GetSpread();
}

void AudioObject::GetAllAddition(ContainerNode element) {
    for (ContainerNode node = std::move(element); node && node->ReferenceContainer(); node = node->ParentContainer()) {
        auto& link = _allAddition.emplace_back(ContainerAndAddition{node});
        for (const SoundProperty property : SoundProperties) link.additions[property] = node->GetAddition(property);
    }
}

void AudioObject::PlayFade() {
    OVSoundConfig& container = *play->container;
    AudioClipInfo timing;
    if (auto* reference = container.GetAudioClipItemInfo()) {
        timing = reference->GetAudioClipInfo();
    } else if (container.GetContainerType() == ContainerType::SoundEmpty) {
        timing.endTime = container.GetClipLength();
    } else {
        SoundLog::LogError(LogTag::SystemLog, "没有获取到该容器的AudioClipInfo");
        return ReleaseAudioObject(false);
    }
    const float delay =
        GameSaveCacheModel::GetDelay(*play->element) + play->element->GetRTPC(CurveYAxisType::Kind::InitialDelay);
    mOVSoundFade.emplace(*mAudioEmitter, timing, play->fade, delay, PassCountOf(container));
    if (delay > 0) Notify(CaptureDescription::DelayStarted);
    UpdateAllData();
}

void AudioObject::OnUpdate() {
    if (!mOVSoundFade) return;
    // Its source may have been removed from under it. Such a voice is of no more use: its object goes, and its player
    // is told, as when the object is destroyed.
    if (!mAudioEmitter) {
        if (mEndOfLifeTrigger) engine::Destroy(mEndOfLifeTrigger->Owner());
        return ReleaseAudioObject(true);
    }
    const bool wasInDelay = mOVSoundFade->InDelay();
    mOVSoundFade->OnUpdate();
    if (wasInDelay && !mOVSoundFade->InDelay())
        MySendEditorEvent(SendCaptureLogPlayingEvent{play->chainArg, play->element});
    if (mOVSoundFade->HasEnded()) return ReleaseAudioObject(false);
    UpdateAllData();
    // The fades go on also for an empty container, so that a stop of one with a fade time still ends.
    PlaySoundTween();
}

void AudioObject::UpdateAllData() {
    if (play->element->containerType == ContainerType::SoundEmpty) return;
    UpdatePriority();
    UpdateSpeakerPanning();
    UpdateAllAddition();
}

void AudioObject::UpdatePriority() {
    const ContainerTreeElement& element = *play->element;
    mOVSoundFade->SetPriority(element.GetPriority() + engine::ToInt(element.GetRTPC(CurveYAxisType::Kind::Priority)));
}

void AudioObject::UpdateSpeakerPanning() {
    mOVSoundFade->SetSpeakerPanning(play->element->GetRTPC(CurveYAxisType::Kind::SpeakerPanning));
}

void AudioObject::UpdateAllAddition() {
    const float volume = Combined(SoundProperty::Volume);
    const float pitch = Combined(SoundProperty::Pitch);
    const float lowPass = Combined(SoundProperty::Lpf);
    const float highPass = Combined(SoundProperty::Hpf);
    UpdateVolume(volume);
    UpdatePitch(pitch);
    UpdatePassFilter(lowPass, highPass);
}

void AudioObject::UpdateVolume(float volume) {
    const float clamped = engine::Clamp01(volume);
    mOVSoundFade->VolumeSaveValue = clamped <= SilenceThreshold ? 0 : clamped;
}

void AudioObject::UpdatePitch(float pitch) {
    mOVSoundFade->SetPitch(std::clamp(pitch, SoundSourceConfig::MINPITCH, SoundSourceConfig::MAXPITCH));
}

void AudioObject::UpdatePassFilter(float lowPass, float highPass) {
    SetFilter(*lowPassFilter, lowPass, RuntimeUtils::PercentToCutOffHighFrequency);
    SetFilter(*highPassFilter, highPass, RuntimeUtils::PercentToCutOffLowFrequency);
}

void AudioObject::PlaySoundTween() {
    _soundTweenStop.OnUpdate();
    _soundTweenPause.OnUpdate();
}

void AudioObject::ResetPassFilter() {
    for (engine::Component* filter : {static_cast<engine::Component*>(lowPassFilter.Get()),
                                      static_cast<engine::Component*>(highPassFilter.Get())}) {
        if (filter) filter->SetEnabled(false);
    }
}

float AudioObject::Combined(SoundProperty property) const {
    // Volumes and pitches multiply down the tree; of the filters, the strongest counts.
    const bool multiplies = property == SoundProperty::Volume || property == SoundProperty::Pitch;
    float combined = multiplies ? 1 : 0;
    for (const auto& [element, additions] : _allAddition) {
        const float value = play->values->GetEffective(*element, property, additions[property]);
        combined = multiplies ? combined * value : std::max(combined, value);
    }
    return combined;
}

void AudioObject::Pause(const SubEventDataArg& arg, std::string_view playerName, int id) {
    const std::string name = PauseName(playerName, id);
    if (!mOVSoundFade || SoundTween::IsTargetName(&_soundTweenPause, name)) return;
    SubEventDataArg fade = arg;
    fade.FadeStartValue = mOVSoundFade->ResumePercent;
    AudioTweenData::PlayAudioState([this](float value) { mOVSoundFade->ResumePercent = value; },
                                   [this] {
                                       mOVSoundFade->PauseAudio();
                                       mOVSoundFade->ResumePercent = 0;
                                       _soundTweenStop.PauseTween();
                                       Notify(CaptureDescription::Paused);
                                       MySendEditorEvent(ChangeAudioPauseState{play->instanceId, true});
                                   },
                                   _soundTweenPause, fade, name);
}

void AudioObject::Resume(const SubEventDataArg& arg, std::string_view playerName, int id) {
    if (!mOVSoundFade || _soundTweenPause.Name() != PauseName(playerName, id)) return;
    mOVSoundFade->ResumeAudio();
    _soundTweenStop.ResumeTween();
    Notify(CaptureDescription::Resumed);
    MySendEditorEvent(ChangeAudioPauseState{play->instanceId, false});
    const auto set = [this](float value) { mOVSoundFade->ResumePercent = value; };
    SubEventDataArg fade = arg;
    fade.FadeStartValue = mOVSoundFade->ResumePercent;
    fade.FadeEndValue = 1;
    AudioTweenData::PlayAudioState(set, std::bind_front(set, 1.0f), _soundTweenPause, fade, "Resume");
}

void AudioObject::FadeStop(const SubEventDataArg& arg, int id, bool byLimit) {
    const std::string name = fmt::format("StopAudio:{}", id);
    if (!mOVSoundFade || (_soundTweenStop.Name() == name && _soundTweenStop.RemainTime() <= arg.timeLength)) return;
    const auto step = [this](float value) {
        mOVSoundFade->PlayPercent = value;
        if (value <= StopThreshold) _soundTweenStop.OnComplete();
    };
    SubEventDataArg fade = arg;
    fade.FadeStartValue = 1;
    AudioTweenData::PlayAudioState(
        step, [this, byLimit] { StopSound(byLimit); }, _soundTweenStop, fade, name);
}

void AudioObject::StopSound(bool byLimit) {
    if (!mOVSoundFade) return;
    if (mOVSoundFade->IsPause()) Notify(CaptureDescription::PausedAborted);
    if (mOVSoundFade->InDelay()) Notify(CaptureDescription::DelayAborted);
    Notify(byLimit ? CaptureDescription::StoppedDueToPlaybackLimit : CaptureDescription::Stopped);
    ReleaseAudioObject(false);
}

void AudioObject::BreakLoop() {
    if (mOVSoundFade) mOVSoundFade->BreakLoop();
}

float AudioObject::GetAudioPlayLengthRemain() const {
    return mOVSoundFade ? static_cast<float>(mOVSoundFade->GetTimer()) - play->container->mSoundSourceConfig.mDelay : 0;
}

void AudioObject::ReleaseAudioObject(bool isDestroy) {
    if (!play) return;
    const auto self = shared_from_this();
    const auto onPlayOver = std::exchange(play, std::nullopt)->onPlayOver;
    const bool finished = mOVSoundFade && mOVSoundFade->HasEnded();
    ResetAllState();
    if (mAudioEmitter) {
        mAudioEmitter->Stop();
        mAudioEmitter->settings = {};
        mAudioEmitter->Owner().SetName(IdleName);
    }
    ResetPassFilter();
    // It goes back last, so that whatever its player starts next gets another voice.
    onPlayOver(finished, isDestroy);
    if (const auto pool = MyGetModel<AudioObjectPoolModel>()) pool->UnSpawn(self);
}

void AudioObject::ResetAllState() {
    _allAddition.clear();
    KillSoundTween();
    mOVSoundFade.reset();
}

void AudioObject::KillSoundTween() {
    // Dropped without their completions: what they would finish is being undone here anyway.
    _soundTweenPause = {};
    _soundTweenStop = {};
}

float AudioObject::GetMixerVolume(const engine::AudioMixerGroup* group, const engine::AudioMixer* mixer, float db) {
    if (!group || !mixer) return 0;
    float volume = group->volume + db;
    const auto project = OVSoundResources::Instance();
    const MixerListAsset* mixers = project ? project->mixerListAsset().get() : nullptr;
    auto node = mixers ? mixers->GetElementByName(group->Name()) : nullptr;
    while (node && node->audioMixerType == AudioMixerType::Group) {
        const auto parentNode = std::dynamic_pointer_cast<MixerTreeElement>(node->Parent());
        if (!parentNode) break;
        if (const auto parentGroup = AudioMixerExtension::GetAudioMixerGroupByName(mixer, parentNode->name))
            volume += parentGroup->volume;
        node = parentNode;
    }
    return volume;
}

void AudioObject::Notify(std::string_view description) const {
    CaptureLogUtility::SendNotification(play->chainArg, description, play->element);
}

}  // namespace OVLibrarySound
