#pragma once

#include <functional>
#include <memory>

#include "engine/audio/audio_filters.hpp"
#include "sound/model/containers/leaf_containers.hpp"
#include "sound/model/events/execution_tag.hpp"
#include "sound/model/tree/audio_tree_element.hpp"
#include "sound/runtime/properties/game_save_cache_model.hpp"
#include "sound/runtime/properties/sound_tween.hpp"
#include "sound/runtime/voice/sound_fade.hpp"

namespace OVLibrarySound {

/// Calls back when its object is destroyed, while it is enabled.
class EndOfLifeTrigger final : public engine::Component {
public:
    void AddCallBack(std::function<void()> value) { mEndOfLifeCallBack = std::move(value); }

private:
    void OnObjectDestroyed() override;

    std::function<void()> mEndOfLifeCallBack;
};

/// A container that a voice sounds through, and the random additions that it has drawn for this play.
struct ContainerAndAddition {
    ContainerNode TargetElement;
    float VolumeAddition = 0;
    float PitchAddition = 0;
    float LpfAddition = 0;
    float HpfAddition = 0;

    float Addition(SoundProperty property) const;
};

/// A voice: the scene object, with its source and filters, that sounds while a leaf container plays. It reads the
/// properties of its container and of those above it anew in every frame, and hands a value on only when it has
/// changed. The pool owns it and gets it back at its end.
class AudioObject final : public std::enable_shared_from_this<AudioObject> {
public:
    /// `isDestroy`: the object that it sounded from was destroyed.
    using PlayOver = std::function<void(bool finished, bool isDestroy)>;

    AudioObject();

    /// False once its object has been destroyed, with the one that it was attached to. False too once its source has
    /// been removed: the object then goes only at the end of the frame, and until then the voice would be handed out
    /// again without anything to play through.
    bool MakeSureObject() const { return mOwner && mAudioEmitter; }
    /// Back to where its parent is.
    void ResetTrans();
    /// Under an object of the game's it is heard from there, and ends with it.
    void SetParent(engine::SceneObject& parent, bool isOtherParent);
    void SetAudioObjectInfo(ExecutionTag chainArg, ContainerNode element, std::shared_ptr<OVSoundConfig> soundContainer,
                            PlayOver audioObjectPlayOver, engine::Ref<GameSaveCacheModel> gameSaveCache);
    /// The fades of the action that plays it, for its first pass.
    void SetSubEventFadeInfo(const SubEventDataArg& arg) { mSubEventDataArg = arg; }
    /// Once it is set up: plays it as the instance of that id.
    void Play(int id);
    void PlayFade();
    void OnUpdate();

    /// A resume undoes only the pause that was given the same name and id.
    void Pause(const SubEventDataArg& arg, std::string_view playerName, int id);
    void Resume(const SubEventDataArg& arg, std::string_view playerName, int id);
    /// Ignored while a stop for the same id runs that ends no later. Without a fade, it has ended when this returns.
    void FadeStop(const SubEventDataArg& arg, int id, bool byLimit);
    void StopSound(bool byLimit);
    /// The pass that plays goes on to its end, and no other follows.
    void BreakLoop();
    /// The object that it sounded from has been destroyed.
    void EndOfLifeCall();
    /// The timeline's end of a pass: the next one begins, unless the container's loop is done or it was stopped.
    void ClipStopCallBack();

    /// The time since the start of the pass, less the container's own delay.
    float GetAudioPlayLengthRemain() const;
    /// The timeline's source of the moment; null while it has had no play.
    engine::AudioSource* GetTargetAudioEmitter() const {
        return mOVSoundFade ? mOVSoundFade->mAudioEmitter() : nullptr;
    }
    /// The timeline of its play; null while it has had none.
    OVSoundFade* GetSoundFade() const { return mOVSoundFade.get(); }
    /// The source on its own object; a loop's second one is the timeline's.
    engine::AudioSource* GetAudioEmitter() const { return mAudioEmitter.Get(); }
    engine::AudioLowPassFilter* GetLowPassFilter() const { return lowPassFilter.Get(); }
    engine::AudioHighPassFilter* GetHighPassFilter() const { return highPassFilter.Get(); }
    /// For the authoring tool: `db` on the group, with the volumes of the groups above it that the project's mixer list
    /// shows. The mixer has one set of volumes, which stands for the snapshot. 0 without a group or a mixer.
    float GetMixerVolume(const engine::AudioMixerGroup* group, const engine::AudioMixer* mixer, float db);
    /// `volume` with that of each group above the node's, for as long as the node is a group's.
    float GetAllParentVolume(const engine::AudioMixer& mixer, std::shared_ptr<MixerTreeElement> node,
                             float volume) const;

private:
    /// The container's clip information; null, with an error, for one that gives none.
    ICanGetClipInfo* GetClipInfo() const;
    void SetSoundSetting();
    void SetSoundSetting3D(const OVSoundConfig& container);
    /// The container and those above it, as far as one has a container, each with a fresh draw of its additions.
    void GetAllAddition(ContainerNode element);
    void ResetPassFilter();
    void UpdateAllData();
    void UpdatePriority();
    void UpdateSpeakerPanning();
    void UpdateAllAddition();
    void UpdateVolume(float volume);
    void UpdatePitch(float pitch);
    void UpdatePassFilter(float lowPass, float highPass);
    void PlaySoundTween();
    void ReleaseAudioObject(bool isDestroy);
    void ResetAllState();
    void KillSoundTween();
    /// Whether another pass would follow the one that is being scheduled.
    bool IsNextPassWanted() const;
    void Notify(std::string_view description) const;

    engine::Ref<engine::SceneObject> mOwner;
    engine::Ref<engine::AudioSource> mAudioEmitter;
    engine::Ref<EndOfLifeTrigger> mEndOfLifeTrigger;
    engine::Ref<engine::AudioLowPassFilter> lowPassFilter;
    engine::Ref<engine::AudioHighPassFilter> highPassFilter;
    PlayOver mAudioObjectPlayOver;
    /// None while it is idle.
    std::shared_ptr<OVSoundConfig> mSoundContainer;
    /// The last play's stays while it is idle.
    std::unique_ptr<OVSoundFade> mOVSoundFade;
    bool mIsStop = false;
    int mLoopsCount = 0;
    SubEventDataArg mSubEventDataArg;
    ContainerNode mElement;
    engine::Ref<GameSaveCacheModel> _gameSaveCacheModel;
    ExecutionTag _chainArg;
    int _containerCacheID = 0;
    bool _isNeedUpdate = false;
    std::vector<ContainerAndAddition> _allAddition;
    /// What was handed on last, so that an unchanged value isn't handed on again.
    float _volumeSaveValue = 1;
    std::vector<std::shared_ptr<MixerTreeElement>> _mixerList;
    bool _useHighPassFilter = false;
    bool _useLowPassFilter = false;
    float _hpfPercent = 0;
    float _lpfPercent = 0;
    SoundTween _soundTweenPause;
    SoundTween _soundTweenStop;
};

}  // namespace OVLibrarySound
