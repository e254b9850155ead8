#pragma once

#include <map>

#include "sound/model/events/execution_tag.hpp"
#include "sound/runtime/properties/game_save_cache_model.hpp"
#include "sound/runtime/properties/sound_tween.hpp"

namespace OVLibrarySound {

/// The fades of one container's properties and of its mute. A new one replaces that of the same property.
class AudioTweenData {
public:
    AudioTweenData(ContainerNode element, engine::Ref<GameSaveCacheModel> gameSaveCache)
        : _targetElement(std::move(element)), _gameSaveCache(gameSaveCache) {}
    AudioTweenData(const AudioTweenData&) = delete;
    AudioTweenData& operator=(const AudioTweenData&) = delete;

    /// Runs `tween` from `arg.FadeStartValue` to `arg.FadeEndValue`, in place of whatever it did.
    static void PlayAudioState(SoundTween::UpdateCall updateCall, std::function<void()> completeCall, SoundTween& tween,
                               const SubEventDataArg& arg, std::string_view tweenName);
    /// Makes the tween when the slot has none yet.
    static void PlayAudioState(SoundTween::UpdateCall updateCall, std::function<void()> completeCall,
                               std::optional<SoundTween>& tween, const SubEventDataArg& arg,
                               std::string_view tweenName);

    void SetVolumeState(const SubEventDataArg& arg) { SetState(SoundProperty::Volume, arg); }
    void SetPitchState(const SubEventDataArg& arg) { SetState(SoundProperty::Pitch, arg); }
    void SetLpfState(const SubEventDataArg& arg) { SetState(SoundProperty::Lpf, arg); }
    void SetHpfState(const SubEventDataArg& arg) { SetState(SoundProperty::Hpf, arg); }
    void ResetVolumeState(const SubEventDataArg& arg) { ResetState(SoundProperty::Volume, arg); }
    void ResetPitchState(const SubEventDataArg& arg) { ResetState(SoundProperty::Pitch, arg); }
    void ResetLpfState(const SubEventDataArg& arg) { ResetState(SoundProperty::Lpf, arg); }
    void ResetHpfState(const SubEventDataArg& arg) { ResetState(SoundProperty::Hpf, arg); }

    /// To `arg.setData`, unless that is where it was last sent.
    void SetState(SoundProperty property, const SubEventDataArg& arg);
    /// Only after a set, and an unmute only after a mute.
    void ResetState(SoundProperty property, const SubEventDataArg& arg);
    void MuteState(const SubEventDataArg& arg);
    /// When the unmute is complete, the capture log notes it under the tag of the action that asked for it.
    void UnMuteState(const SubEventDataArg& arg, const ExecutionTag& chainArg = {});
    void OnUpdate();

    /// After a reload of the project, the container has another node.
    ContainerNode _targetElement;

private:
    void FadeProperty(SoundProperty property, std::string_view name, float target, SubEventDataArg arg);
    std::optional<SoundTween>& SlotOf(SoundProperty property);

    std::optional<SoundTween> SoundTweenPitch;
    std::optional<SoundTween> SoundTweenVolume;
    std::optional<SoundTween> SoundTweenLpf;
    std::optional<SoundTween> SoundTweenHpf;
    std::optional<SoundTween> SoundTweenMute;
    engine::Ref<GameSaveCacheModel> _gameSaveCache;
};

/// The fades of every container that has been set or muted, by name.
class AudioStateCacheModel final : public Velmora::AbstractModel {
public:
    /// Takes the property state that the records it makes are to change.
    void GetGameSaveCacheModel(engine::Ref<GameSaveCacheModel> gameSaveCache) { _gameSaveCache = gameSaveCache; }

    /// Null for a container that has never been set or muted.
    AudioTweenData* GetAudioTweenData(const std::string& elementName);
    void AddSetState(const ContainerNode& element, SoundProperty property, const SubEventDataArg& arg);
    void AddMuteState(const ContainerNode& element, const SubEventDataArg& arg);
    /// For these two, no element stands for every container.
    void AddResetState(const ContainerNode& element, SoundProperty property, const SubEventDataArg& arg);
    void AddUnMuteState(const ContainerNode& element, const SubEventDataArg& arg, const ExecutionTag& chainArg = {});

    void AddSetVolumeState(const ContainerNode& element, const SubEventDataArg& arg) {
        AddSetState(element, SoundProperty::Volume, arg);
    }
    void AddSetPitchState(const ContainerNode& element, const SubEventDataArg& arg) {
        AddSetState(element, SoundProperty::Pitch, arg);
    }
    void AddSetLpfState(const ContainerNode& element, const SubEventDataArg& arg) {
        AddSetState(element, SoundProperty::Lpf, arg);
    }
    void AddSetHpfState(const ContainerNode& element, const SubEventDataArg& arg) {
        AddSetState(element, SoundProperty::Hpf, arg);
    }
    void AddResetVolumeState(const ContainerNode& element, const SubEventDataArg& arg) {
        if (element) AddResetState(element, SoundProperty::Volume, arg);
    }
    void AddResetPitchState(const ContainerNode& element, const SubEventDataArg& arg) {
        if (element) AddResetState(element, SoundProperty::Pitch, arg);
    }
    void AddResetLpfState(const ContainerNode& element, const SubEventDataArg& arg) {
        if (element) AddResetState(element, SoundProperty::Lpf, arg);
    }
    void AddResetHpfState(const ContainerNode& element, const SubEventDataArg& arg) {
        if (element) AddResetState(element, SoundProperty::Hpf, arg);
    }
    void AddResetVolumeAllState(const SubEventDataArg& arg) { AddResetState(nullptr, SoundProperty::Volume, arg); }
    void AddResetPitchAllState(const SubEventDataArg& arg) { AddResetState(nullptr, SoundProperty::Pitch, arg); }
    void AddResetLpfAllState(const SubEventDataArg& arg) { AddResetState(nullptr, SoundProperty::Lpf, arg); }
    void AddResetHpfAllState(const SubEventDataArg& arg) { AddResetState(nullptr, SoundProperty::Hpf, arg); }
    void AddUnMuteAllState(const SubEventDataArg& arg, const ExecutionTag& chainArg = {}) {
        AddUnMuteState(nullptr, arg, chainArg);
    }

    void OnUpdate();
    void Clear() { _audioTweenCaches.clear(); }

private:
    void OnInit() override {}
    void OnReset() override { Clear(); }
    /// Runs `call` on the node's record, which it makes when there is none. Nothing for a node without a container.
    void RegisterCache(const ContainerNode& element, const std::function<void(AudioTweenData&)>& call);

    std::map<std::string, AudioTweenData> _audioTweenCaches;
    engine::Ref<GameSaveCacheModel> _gameSaveCache;
};

}  // namespace OVLibrarySound
