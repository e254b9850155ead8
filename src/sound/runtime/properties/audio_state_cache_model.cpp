#include "sound/runtime/properties/audio_state_cache_model.hpp"

#include "sound/model/authoring/capture_log.hpp"

namespace OVLibrarySound {
namespace {

constexpr PerProperty<std::string_view> SetNames{{"SetVolume", "SetPitch", "SetLpf", "SetHpf"}};
constexpr PerProperty<std::string_view> ResetNames{{"ResetVolume", "ResetPitch", "ResetLpf", "ResetHpf"}};
constexpr std::string_view MuteName = "Mute";
constexpr std::string_view UnMuteName = "UnMute";

}  // namespace

void AudioTweenData::PlayAudioState(SoundTween::UpdateCall updateCall, std::function<void()> completeCall,
                                    SoundTween& tween, const SubEventDataArg& arg, std::string_view tweenName) {
    tween.Start(std::string(tweenName), arg.FadeStartValue, arg.FadeEndValue, arg, std::move(updateCall),
                std::move(completeCall));
}

void AudioTweenData::SetState(SoundProperty property, const SubEventDataArg& arg) {
    const SoundTween& tween = propertyTweens[property];
    if (tween.Name() == SetNames[property] && tween.GetEndValue() == arg.setData) return;
    switch (property) {
        case SoundProperty::Volume: MySendEditorEvent(SetVoiceVolume{element, arg.setData}); break;
        case SoundProperty::Pitch: MySendEditorEvent(SetVoicePitch{element, arg.setData}); break;
        case SoundProperty::Lpf: MySendEditorEvent(SetVoiceLpf{element, arg.setData}); break;
        case SoundProperty::Hpf: MySendEditorEvent(SetVoiceHpf{element, arg.setData}); break;
    }
    FadeProperty(property, SetNames[property], arg.setData, arg);
}

void AudioTweenData::ResetState(SoundProperty property, const SubEventDataArg& arg) {
    if (propertyTweens[property].Name() != SetNames[property]) return;
    FadeProperty(property, ResetNames[property], values->ValueOf(*element, property).SrcValue(), arg);
}

void AudioTweenData::MuteState(const SubEventDataArg& arg) {
    if (SoundTween::IsTargetName(&muteTween, MuteName)) return;
    MySendEditorEvent(SetMute{element});
    SubEventDataArg fade = arg;
    fade.FadeStartValue = values->UnMutePercentOf(*element);
    // The fade goes where the action says, and a mute ends silent all the same.
    const auto set = [this](float value) { values->UnMutePercentOf(*element) = value; };
    PlayAudioState(set, std::bind_front(set, 0.0f), muteTween, fade, MuteName);
}

void AudioTweenData::UnMuteState(const SubEventDataArg& arg, const ExecutionTag& chainArg) {
    if (!SoundTween::IsTargetName(&muteTween, MuteName)) return;
    SubEventDataArg fade = arg;
    fade.FadeStartValue = values->UnMutePercentOf(*element);
    fade.FadeEndValue = 1;
    const auto set = [this](float value) { values->UnMutePercentOf(*element) = value; };
    const auto complete = [this, set, chainArg] {
        set(1);
        CaptureLogUtility::SendEvent({chainArg, CaptureLogType::ParameterChanged, CaptureDescription::UnMuted,
                                      CaptureLogObjectType::ConvertCaptureLogObjectType(element->containerType),
                                      element->name});
    };
    PlayAudioState(set, complete, muteTween, fade, UnMuteName);
}

void AudioTweenData::OnUpdate() {
    for (const SoundProperty property :
         {SoundProperty::Pitch, SoundProperty::Volume, SoundProperty::Lpf, SoundProperty::Hpf}) {
        propertyTweens[property].OnUpdate();
    }
    muteTween.OnUpdate();
}

void AudioTweenData::FadeProperty(SoundProperty property, std::string_view name, float target, SubEventDataArg arg) {
    const auto set = [this, property](float value) { values->ValueOf(*element, property).SetVaryValue(value); };
    arg.FadeStartValue = values->ValueOf(*element, property).VaryValue();
    arg.FadeEndValue = target;
    PlayAudioState(set, std::bind_front(set, target), propertyTweens[property], arg, name);
}

AudioTweenData* AudioStateCacheModel::GetAudioTweenData(const std::string& elementName) {
    const auto found = tweens.find(elementName);
    return found == tweens.end() ? nullptr : &found->second;
}

void AudioStateCacheModel::AddSetState(const ContainerNode& element, SoundProperty property,
                                       const SubEventDataArg& arg) {
    if (AudioTweenData* data = RegisterCache(element)) data->SetState(property, arg);
}

void AudioStateCacheModel::AddMuteState(const ContainerNode& element, const SubEventDataArg& arg) {
    if (AudioTweenData* data = RegisterCache(element)) data->MuteState(arg);
}

void AudioStateCacheModel::AddResetState(const ContainerNode& element, SoundProperty property,
                                         const SubEventDataArg& arg) {
    for (auto& [name, data] : tweens) {
        if (!element || element->name == name) data.ResetState(property, arg);
    }
}

void AudioStateCacheModel::AddUnMuteState(const ContainerNode& element, const SubEventDataArg& arg,
                                          const ExecutionTag& chainArg) {
    for (auto& [name, data] : tweens) {
        if (!element || element->name == name) data.UnMuteState(arg, chainArg);
    }
}

void AudioStateCacheModel::OnUpdate() {
    for (auto& [name, data] : tweens) data.OnUpdate();
}

AudioTweenData* AudioStateCacheModel::RegisterCache(const ContainerNode& element) {
    if (!element || !element->ReferenceContainer()) return nullptr;
    AudioTweenData& data = tweens.try_emplace(element->name, element, values).first->second;
    data.element = element;
    return &data;
}

}  // namespace OVLibrarySound
