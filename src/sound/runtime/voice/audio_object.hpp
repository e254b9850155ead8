#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/audio_filters.hpp"
#include "sound/model/containers/leaf_containers.hpp"
#include "sound/model/events/execution_tag.hpp"
#include "sound/runtime/properties/game_save_cache_model.hpp"
#include "sound/runtime/properties/sound_tween.hpp"
#include "sound/runtime/voice/sound_fade.hpp"

namespace OVLibrarySound {

/// Calls back when its object is destroyed.
class EndOfLifeTrigger final : public engine::Component {
public:
    void AddCallBack(std::function<void()> value) { mEndOfLifeCallBack = std::move(value); }

private:
    void OnObjectDestroyed() override;

    std::function<void()> mEndOfLifeCallBack;
};

/// What a leaf player has a voice play.
struct VoiceRequest {
    ExecutionTag chainArg;
    ContainerNode element;
    std::shared_ptr<OVSoundConfig> container;
    int instanceId = 0;
    SubEventDataArg fade;
    engine::Ref<GameSaveCacheModel> values;
    /// Called exactly once. `isDestroy`: the object that it sounded from was destroyed.
    std::function<void(bool finished, bool isDestroy)> onPlayOver;
};

/// A voice: the scene object, with its source and filters, that sounds while a leaf container plays. It reads the
/// properties of its container and of those above it anew in every frame. The pool owns it and gets it back at its end.
class AudioObject final : public std::enable_shared_from_this<AudioObject> {
public:
    AudioObject();

    /// False once its object has been destroyed, with the one that it was attached to.
    bool MakeSureObject() const { return static_cast<bool>(mAudioEmitter); }
    /// Back to where its parent is.
    void ResetTrans();
    /// Under an object of the game's it is heard from there, and ends with it.
    void SetParent(engine::SceneObject& parent, bool isOtherParent);
    /// The object that it sounded from has been destroyed.
    void EndOfLifeCall();
    void Play(VoiceRequest request);
    void OnUpdate();

    /// A resume undoes only the pause that was given the same name and id.
    void Pause(const SubEventDataArg& arg, std::string_view playerName, int id);
    void Resume(const SubEventDataArg& arg, std::string_view playerName, int id);
    /// Ignored while a stop for the same id runs that ends no later. Without a fade, it has ended when this returns.
    void FadeStop(const SubEventDataArg& arg, int id, bool byLimit);
    void StopSound(bool byLimit);
    void BreakLoop();

    /// The time since the start of the pass, less the container's own delay.
    float GetAudioPlayLengthRemain() const;
    /// Null while it is idle.
    engine::AudioSource* GetTargetAudioEmitter() const {
        return mOVSoundFade ? &mOVSoundFade->CurrentSource() : nullptr;
    }
    /// The source on its own object; a loop's second one is the timeline's.
    engine::AudioSource* GetAudioEmitter() const { return mAudioEmitter.Get(); }
    engine::AudioLowPassFilter* GetLowPassFilter() const { return lowPassFilter.Get(); }
    engine::AudioHighPassFilter* GetHighPassFilter() const { return highPassFilter.Get(); }
    /// For the authoring tool: `db` on the group, with the volumes of the groups above it that the project's mixer list
    /// shows. The mixer has one set of volumes, which stands for the snapshot. 0 without a group or a mixer.
    static float GetMixerVolume(const engine::AudioMixerGroup* group, const engine::AudioMixer* mixer, float db);

private:
    /// A container above the voice, and the random additions that it has drawn for this play.
    struct ContainerAndAddition {
        ContainerNode TargetElement;
        PerProperty<float> additions;
    };

    void SetSoundSetting();
    void SetSoundSetting3D(const OVSoundConfig& container);
    /// The container and those above it, as far as one has a container, each with a fresh draw of its additions.
    void GetAllAddition(ContainerNode element);
    void ResetPassFilter();
    void PlayFade();
    void UpdateAllData();
    void UpdatePriority();
    void UpdateSpeakerPanning();
    void UpdateAllAddition();
    void UpdateVolume(float volume);
    void UpdatePitch(float pitch);
    void UpdatePassFilter(float lowPass, float highPass);
    void PlaySoundTween();
    float Combined(SoundProperty property) const;
    void ReleaseAudioObject(bool isDestroy);
    void ResetAllState();
    void KillSoundTween();
    void Notify(std::string_view description) const;

    engine::Ref<engine::AudioSource> mAudioEmitter;
    engine::Ref<engine::AudioLowPassFilter> lowPassFilter;
    engine::Ref<engine::AudioHighPassFilter> highPassFilter;
    engine::Ref<EndOfLifeTrigger> mEndOfLifeTrigger;
    bool isSpatial = false;

    /// Nothing while it is idle.
    std::optional<VoiceRequest> play;
    std::optional<OVSoundFade> mOVSoundFade;
    std::vector<ContainerAndAddition> _allAddition;
    SoundTween _soundTweenPause;
    SoundTween _soundTweenStop;
};

}  // namespace OVLibrarySound
