#pragma once

#include "sound/model/containers/property_boxes.hpp"
#include "sound/model/project/asset_object_extension.hpp"
#include "sound/model/syncs/rtpc_box.hpp"

namespace OVLibrarySound {

enum class PlayModeType { Step, Continue };

/// The asset of one node of the container tree. Every play of the container reads the same object, so the little
/// run-time state that some kinds keep in it is shared by them all, until the project is loaded again.
class ContainerBase : public engine::Asset {
public:
    static void Describe(engine::Fields<ContainerBase>& fields) {
        fields.Add("source", &ContainerBase::mSoundSourceConfig)
            .Add("rtpcBox", &ContainerBase::rtpcBox)
            .Add("targetStates", &ContainerBase::targetStates);
    }

    ContainerType GetContainerType() const { return mContainerType; }
    virtual PlayModeType GetPlayMode() const { return PlayModeType::Step; }

    /// What a new container of the authoring tool gets: empty curves and states, then the settings of its kind.
    virtual void Init() {
        rtpcBox = {};
        targetStates = {};
    }
    virtual void Init(ContainerType type) {
        mSoundSourceConfig = {};
        mSoundSourceConfig.Init(type);
        mContainerType = type;
        AssetObjectExtension::OnDataChange(*this, false);
    }
    /// Repairs a renamed mixer group in the authoring tool; a loaded project has nothing to repair.
    virtual void FixMixerName() {}

    float ContainerDelay() const { return mSoundSourceConfig.Delay(); }
    void SetContainerDelay(float value) { mSoundSourceConfig.SetDelay(value); }
    int ContainerPriority() const { return mSoundSourceConfig.Priority(); }
    void SetContainerPriority(int value) { mSoundSourceConfig.SetPriority(value); }
    float BasicContainerVolume() const { return mSoundSourceConfig.GetBasicVolume(); }
    void SetBasicContainerVolume(float value) { mSoundSourceConfig.SetBasicVolume(value); }
    float BasicContainerPitch() const { return mSoundSourceConfig.GetBasicPitch(); }
    void SetBasicContainerPitch(float value) { mSoundSourceConfig.SetBasicPitch(value); }
    /// Every container has a source config here, so these answer its values.
    float GetVolumeNew() const { return mSoundSourceConfig.GetBasicVolume(); }
    float GetPitchNew() const { return mSoundSourceConfig.GetBasicPitch(); }
    const AdditionBasicData* GetVolumeAdd() const { return &mSoundSourceConfig.volumeAdd; }
    const AdditionBasicData* GetPitchAdd() const { return &mSoundSourceConfig.pitchAdd; }
    bool GetAudioMixerGroupOverrideParent() const { return mSoundSourceConfig.mAudioMixerGroupBox.overrideParent; }

    std::shared_ptr<engine::AudioMixerGroup> GetMixerGroup() const {
        return mSoundSourceConfig.mAudioMixerGroupBox.AudioGroup();
    }
    const std::string& GetMixerGroupName() const { return mSoundSourceConfig.mAudioMixerGroupBox.audioGroupName; }
    void SetMixerGroup(std::string_view name) {
        mSoundSourceConfig.mAudioMixerGroupBox.audioGroupName = name;
        AssetObjectExtension::OnDataChange(*this, false);
    }
    void SetMixerGroup(const engine::AudioMixerGroup& group) { SetMixerGroup(group.Name()); }
    void RefreshMixerName(std::string_view name) {
        if (GetMixerGroupName() != name) SetMixerGroup(name);
    }

    /// Null when it has no groups.
    const StatesBox* GetStateBox() const { return targetStates.groupData.empty() ? nullptr : &targetStates; }
    void MarkDirty() const { engine::LogInfo("这里也冒泡"); }

    SoundSourceConfig mSoundSourceConfig;
    RTPCBox rtpcBox;
    StatesBox targetStates;

protected:
    explicit ContainerBase(ContainerType type) : mContainerType(type) {}

private:
    ContainerType mContainerType;
};

}  // namespace OVLibrarySound
