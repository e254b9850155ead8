#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.hpp"
#include "engine/scene/field_codecs.hpp"
#include "sound/model/containers/container_type.hpp"
#include "sound/model/util/shared_record.hpp"

namespace OVLibrarySound {

/// A random amount that is added to a property.
struct AdditionBasicData : SharedRecord {
    static void Describe(engine::Fields<AdditionBasicData>& fields);

    /// A new draw at every call; 0 when the bounds are the same.
    float GetAddition() const;

    /// The range of the authoring tool's slider.
    void SetValueArea(float min, float max) { std::tie(MinValue, MaxValue) = std::pair(min, max); }
    float GetMinMaxOffset() const { return MaxValue - MinValue; }
    AdditionBasicData Clone() const { return {{}, addMin, addMax, isRandom}; }

    float addMin = 0;
    float addMax = 0;
    bool isRandom = false;
    float MinValue = 0;
    float MaxValue = 0;
};

enum class DiscardType { DiscardOldest, DiscardNewest };

/// How many sounds may play at once at and below a container.
struct AudioLimitBox {
    static void Describe(engine::Fields<AudioLimitBox>& fields);

    AudioLimitBox Clone() const { return *this; }

    /// The limits of the ancestors neither apply to it nor count it.
    bool ignoreParent = false;
    bool limitSound = false;
    int limitCount = 1;
    DiscardType discardType = DiscardType::DiscardOldest;
};

/// The mixer group that a container plays through, by name.
struct AudioMixerGroupBox {
    static void Describe(engine::Fields<AudioMixerGroupBox>& fields);

    /// Null when the project mixer has no such group.
    std::shared_ptr<engine::AudioMixerGroup> AudioGroup() const;

    /// Also keeps the container from taking its parent's priority.
    bool isNoParentMixer = false;
    bool overrideParent = false;
    std::string audioGroupName = "Master";
    /// The project mixer's path, once a group has been asked for.
    mutable std::string fullPath;
    mutable std::shared_ptr<engine::AudioMixerGroup> mAudioGroup;
};

/// The low- and high-pass filters of a container, as shares, with their random additions.
struct AudioPassFilter {
    static void Describe(engine::Fields<AudioPassFilter>& fields);

    /// Shares the two additions with this one.
    AudioPassFilter Clone() const { return {lpfPercent, hpfPercent, lpfAdd, hpfAdd}; }

    float lpfPercent = 0;
    float hpfPercent = 0;
    std::shared_ptr<AdditionBasicData> lpfAdd = std::make_shared<AdditionBasicData>();
    std::shared_ptr<AdditionBasicData> hpfAdd = std::make_shared<AdditionBasicData>();
    float cutOffLowPercent = 0;
    float cutOffHighPercent = 0;
};

/// The settings that every kind of container has.
struct SoundSourceConfig {
    static constexpr float MINVOLUME = -96;
    static constexpr float MAXVOLUME = 0;
    static constexpr float MINPITCH = 0;
    static constexpr float MAXPITCH = 3;

    static void Describe(engine::Fields<SoundSourceConfig>& fields);

    /// New boxes; music and speech are limited to one play at a time, the newest stopping the one before.
    void Init(ContainerType containerType);

    float Delay() const { return mDelay; }
    void SetDelay(float value) { mDelay = value; }
    bool PriorityOverrideParent() const { return priorityOverrideParent; }
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    AudioMixerGroupBox& GetAudioMixerGroupBox() { return mAudioMixerGroupBox; }
    void SetAudioMixerGroupBox(AudioMixerGroupBox box) { mAudioMixerGroupBox = std::move(box); }
    const AudioLimitBox& GetAudioLimitBox() const { return mAudioLimitBox; }
    void SetAudioLimitBox(AudioLimitBox box) { mAudioLimitBox = box; }

    float GetBasicVolume() const { return mVolume; }
    float GetBasicPitch() const { return mPitch; }
    void SetBasicVolume(float value) { mVolume = std::clamp(value, MINVOLUME, MAXVOLUME); }
    void SetBasicPitch(float value) { mPitch = std::clamp(value, MINPITCH, MAXPITCH); }

    /// Fresh draws of the random additions.
    float GetVolumeAdd() const { return volumeAdd.GetAddition(); }
    float GetPitchAdd() const { return pitchAdd.GetAddition(); }
    bool IsRandomPitch() const { return pitchAdd.isRandom; }

    float Authored(SoundProperty property) const;
    const AdditionBasicData& Addition(SoundProperty property) const;

    /// In seconds; the delays of a sound and its ancestors add up.
    float mDelay = 0;
    bool priorityOverrideParent = false;
    int priority = 128;
    float mVolume = 0;
    float mPitch = 1;
    AdditionBasicData volumeAdd;
    AdditionBasicData pitchAdd;
    AdditionBasicData delayAdd;
    AudioMixerGroupBox mAudioMixerGroupBox;
    AudioLimitBox mAudioLimitBox;
    AudioPassFilter mAudioPassFilter;
};

/// How a container's sound fades and spreads with distance.
struct SoundSourceConfig3D {
    static constexpr float DEFAULTMIN = 1;
    static constexpr float DEFAULTMAX = 500;
    static constexpr float DEFAULTSPERAD = 180;

    static void Describe(engine::Fields<SoundSourceConfig3D>& fields);

    /// These two warn of distances in the wrong order, and store them all the same.
    void SetMinDistance(float value);
    void SetMaxDistance(float value);
    float MinDistance() const { return mMinDistance; }
    float MaxDistance() const { return mMaxDistance; }
    float Spread() const { return mSpread; }
    int CustomRolloff() const { return mCustomRolloff; }

    float mMinDistance = DEFAULTMIN;
    float mMaxDistance = DEFAULTMAX;
    bool mIsSound3D = false;
    float mSpread = DEFAULTSPERAD;
    int mCustomRolloff = 0;
};

enum class LoopsType { Inifinite, NoOfLoops };

/// Whether a container loops, and for how many passes.
struct LoopModeBox {
    static void Describe(engine::Fields<LoopModeBox>& fields);

    /// Asked after each pass, which it counts: whether another follows.
    bool GetIsLoop(int& passesPlayed) const;
    void Copy(const LoopModeBox& src) { *this = src; }

    bool mIsLoop = false;
    LoopsType mLoopsType = LoopsType::Inifinite;
    /// The passes in all, for `NoOfLoops`.
    int mLoopsCount = 0;
};

/// What one state adds to a container's properties.
struct ContainerStateData {
    static void Describe(engine::Fields<ContainerStateData>& fields);

    float Offset(SoundProperty property) const { return PerProperty<float>{{volume, pitch, lpf, hpf}}[property]; }
    void PasteValue(const ContainerStateData& from) {
        *this = {stateElementGuid, from.volume, from.pitch, from.lpf, from.hpf};
    }

    std::string stateElementGuid;
    float volume = 0;
    float pitch = 0;
    float lpf = 0;
    float hpf = 0;
};

enum class ExpandType { Expand, Hide };

/// The offsets that one state group gives a container, one set for each of its states.
struct ContainerStateGroup {
    static void Describe(engine::Fields<ContainerStateGroup>& fields);

    const ContainerStateData* GetStateData(std::string_view childGuid) const;

    /// Folded or not in the authoring tool.
    bool IsExpand() const { return _expandType == ExpandType::Expand; }
    void SetExpand(bool value) { _expandType = value ? ExpandType::Expand : ExpandType::Hide; }

    std::string stateGroupGuid;
    std::vector<ContainerStateData> statesData;
    ExpandType _expandType = ExpandType::Expand;
};

/// The offsets that a container takes on in each state of each group.
struct StatesBox {
    static void Describe(engine::Fields<StatesBox>& fields);

    const std::vector<ContainerStateGroup>& GroupData() const { return groupData; }
    const ContainerStateGroup* GetGroupData(std::string_view groupGuid) const;
    const ContainerStateData* GetContainerStateData(std::string_view parentGuid, std::string_view childGuid) const;

    std::vector<ContainerStateGroup> groupData;
};

}  // namespace OVLibrarySound
