/*
 * Fades the volume, pitch, filters and mute of containers over time. AudioStateCacheModel keeps
 * one AudioTweenData record per container name and passes each action on to it; the record starts
 * a tween in the slot of that property, and the tween writes its values into the
 * GameSaveCacheModel. The name given to a tween records which action ran last in its slot, and the
 * next action reads it to decide whether it applies. Fades advance only through OnUpdate.
 */
#include "sound/runtime/properties/audio_state_cache_model.hpp"

#include "sound/model/authoring/capture_log.hpp"

namespace OVLibrarySound {
namespace {

// Both lists are indexed by SoundProperty, so their entries have to stay in the order of that
// enum.
constexpr PerProperty<std::string_view> SetNames{{"SetVolume", "SetPitch", "SetLpf", "SetHpf"}};
constexpr PerProperty<std::string_view> ResetNames{{"ResetVolume", "ResetPitch", "ResetLpf", "ResetHpf"}};
constexpr std::string_view MuteName = "Mute";
constexpr std::string_view UnMuteName = "UnMute";

}  // namespace

void AudioTweenData::PlayAudioState(SoundTween::UpdateCall updateCall, std::function<void()> completeCall,
                                    std::optional<SoundTween>& tween, const SubEventDataArg& arg,
                                    std::string_view tweenName) {
    PlayAudioState(std::move(updateCall), std::move(completeCall), tween ? *tween : tween.emplace(), arg, tweenName);
}

// The tween object is reused: the old fade is cleared before the new range, length and ease go in,
// and the name is set before the start so that later actions can recognise the fade.
void AudioTweenData::PlayAudioState(SoundTween::UpdateCall updateCall, std::function<void()> completeCall,
                                    SoundTween& tween, const SubEventDataArg& arg, std::string_view tweenName) {
    tween.Clear();
    tween.SetData(arg.FadeStartValue, arg.FadeEndValue, arg.timeLength, arg.ease);
    tween.SetName(std::string(tweenName));
    tween.Start(std::move(updateCall), std::move(completeCall));
}

std::optional<SoundTween>& AudioTweenData::SlotOf(SoundProperty property) {
    switch (property) {
        case SoundProperty::Volume: return SoundTweenVolume;
        case SoundProperty::Pitch: return SoundTweenPitch;
        case SoundProperty::Lpf: return SoundTweenLpf;
        case SoundProperty::Hpf: break;
    }
    return SoundTweenHpf;
}

void AudioTweenData::SetState(SoundProperty property, const SubEventDataArg& arg) {
    const std::optional<SoundTween>& tween = SlotOf(property);
    // The same target again is dropped, even with another fade length: while a SetVolume tween
    // ends at -6, a second set to -6 neither sends an event nor restarts the fade. After a reset
    // the slot carries the reset name, so -6 is accepted again. The end value is read only once
    // the name has matched, as an empty slot has none.
    if (SoundTween::IsTargetName(tween ? &*tween : nullptr, SetNames[property]) && tween->GetEndValue() == arg.setData)
        return;
    // The editor is told the final value up front, not the steps of the fade.
    switch (property) {
        case SoundProperty::Volume: MySendEditorEvent(SetVoiceVolume{_targetElement, arg.setData}); break;
        case SoundProperty::Pitch: MySendEditorEvent(SetVoicePitch{_targetElement, arg.setData}); break;
        case SoundProperty::Lpf: MySendEditorEvent(SetVoiceLpf{_targetElement, arg.setData}); break;
        case SoundProperty::Hpf: MySendEditorEvent(SetVoiceHpf{_targetElement, arg.setData}); break;
    }
    FadeProperty(property, SetNames[property], arg.setData, arg);
}

void AudioTweenData::ResetState(SoundProperty property, const SubEventDataArg& arg) {
    const std::optional<SoundTween>& tween = SlotOf(property);
    // The fade below renames the slot, so a second reset in a row stops here.
    if (!SoundTween::IsTargetName(tween ? &*tween : nullptr, SetNames[property])) return;
    FadeProperty(property, ResetNames[property], _gameSaveCache->GetValue(*_targetElement, property, true), arg);
}

void AudioTweenData::MuteState(const SubEventDataArg& arg) {
    if (SoundTween::IsTargetName(SoundTweenMute ? &*SoundTweenMute : nullptr, MuteName)) return;
    MySendEditorEvent(SetMute{_targetElement});
    SubEventDataArg fade = arg;
    // Starts from the present share, so a mute that interrupts an unmute at 0.4 goes down from 0.4
    // without a jump. The read also makes the record that SetUnMutePercent needs, since that
    // setter ignores a node without one.
    fade.FadeStartValue = _gameSaveCache->GetUnMutePercent(*_targetElement);
    // The fade goes where the action says, and a mute ends silent all the same.
    const auto set = [this](float value) { _gameSaveCache->SetUnMutePercent(*_targetElement, value); };
    PlayAudioState(set, std::bind_front(set, 0.0f), SoundTweenMute, fade, MuteName);
}

void AudioTweenData::UnMuteState(const SubEventDataArg& arg, const ExecutionTag& chainArg) {
    if (!SoundTween::IsTargetName(SoundTweenMute ? &*SoundTweenMute : nullptr, MuteName)) return;
    SubEventDataArg fade = arg;
    fade.FadeStartValue = _gameSaveCache->GetUnMutePercent(*_targetElement);
    // An unmute ends at full level, whatever end value the action carries.
    fade.FadeEndValue = 1;
    const auto set = [this](float value) { _gameSaveCache->SetUnMutePercent(*_targetElement, value); };
    // Runs later, from OnUpdate, so it holds the tag by value. It also holds `this`, which is why
    // a record must not move: it cannot be copied, and std::map keeps its entries in place.
    const auto complete = [this, set, chainArg] {
        set(1);
        CaptureLogUtility::SendEvent(chainArg, CaptureLogType::ParameterChanged, CaptureDescription::UnMuted,
                                     _targetElement->containerType, _targetElement->m_Name, "");
    };
    PlayAudioState(set, complete, SoundTweenMute, fade, UnMuteName);
}

void AudioTweenData::OnUpdate() {
    for (std::optional<SoundTween>* tween :
         {&SoundTweenPitch, &SoundTweenVolume, &SoundTweenLpf, &SoundTweenHpf, &SoundTweenMute}) {
        if (*tween) (*tween)->OnUpdate();
    }
}

// Takes `arg` by value because it overwrites both ends of the fade. The start is the value in
// effect now: a set towards -6 that has reached -3 and is then reset to 0 runs from -3 to 0. On
// completion the target itself is written, so the result does not hang on where the last update
// landed.
void AudioTweenData::FadeProperty(SoundProperty property, std::string_view name, float target, SubEventDataArg arg) {
    const auto set = [this, property](float value) { _gameSaveCache->SetValue(*_targetElement, property, value); };
    arg.FadeStartValue = _gameSaveCache->GetValue(*_targetElement, property, false);
    arg.FadeEndValue = target;
    PlayAudioState(set, std::bind_front(set, target), SlotOf(property), arg, name);
}

AudioTweenData* AudioStateCacheModel::GetAudioTweenData(const std::string& elementName) {
    const auto found = _audioTweenCaches.find(elementName);
    return found == _audioTweenCaches.end() ? nullptr : &found->second;
}

void AudioStateCacheModel::AddSetState(const ContainerNode& element, SoundProperty property,
                                       const SubEventDataArg& arg) {
    RegisterCache(element, [&](AudioTweenData& data) { data.SetState(property, arg); });
}

void AudioStateCacheModel::AddMuteState(const ContainerNode& element, const SubEventDataArg& arg) {
    RegisterCache(element, [&](AudioTweenData& data) { data.MuteState(arg); });
}

void AudioStateCacheModel::AddResetState(const ContainerNode& element, SoundProperty property,
                                         const SubEventDataArg& arg) {
    // A reset makes no record: a container that was never set or muted has nothing to undo.
    if (element) {
        if (AudioTweenData* data = GetAudioTweenData(element->m_Name)) data->ResetState(property, arg);
        return;
    }
    for (auto& [name, data] : _audioTweenCaches) data.ResetState(property, arg);
}

void AudioStateCacheModel::AddUnMuteState(const ContainerNode& element, const SubEventDataArg& arg,
                                          const ExecutionTag& chainArg) {
    if (element) {
        if (AudioTweenData* data = GetAudioTweenData(element->m_Name)) data->UnMuteState(arg, chainArg);
        return;
    }
    // Records that are not muted ignore this, as UnMuteState checks the name of the mute tween.
    for (auto& [name, data] : _audioTweenCaches) data.UnMuteState(arg, chainArg);
}

void AudioStateCacheModel::OnUpdate() {
    for (auto& [name, data] : _audioTweenCaches) data.OnUpdate();
}

void AudioStateCacheModel::RegisterCache(const ContainerNode& element,
                                         const std::function<void(AudioTweenData&)>& call) {
    if (!element || !element->referenceContainer()) return;
    // An existing record is kept with its running fades; the arguments serve only a new one. A
    // record keeps the cache model it was made with, so GetGameSaveCacheModel has to be called
    // before the first action.
    AudioTweenData& data = _audioTweenCaches.try_emplace(element->m_Name, element, _gameSaveCache).first->second;
    // A record found by name may have been made for the node of an earlier load of the project.
    data._targetElement = element;
    call(data);
}

}  // namespace OVLibrarySound
