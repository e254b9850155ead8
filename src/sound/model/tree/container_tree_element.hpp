#pragma once

#include "engine/core/strings.hpp"
#include "sound/model/containers/container_base.hpp"
#include "sound/model/runtime_links.hpp"
#include "sound/model/tree/audio_tree_element.hpp"

namespace OVLibrarySound {

struct ReferenceAudioClipItemInfo;
class ContainerTreeElement;

using ContainerNode = std::shared_ptr<ContainerTreeElement>;

/// The id by which events and play lists know a container node, whatever its name.
struct UniqueIDBox {
    UniqueIDBox() = default;
    explicit UniqueIDBox(std::string id) : _uniqueID(std::move(id)) {}
    /// Holds the same id, or none without a box.
    explicit UniqueIDBox(const UniqueIDBox* box) : _uniqueID(box ? box->_uniqueID : std::string()) {}

    const std::string& UniqueID() const { return _uniqueID; }

    std::string _uniqueID;
};

/// What one state group adds to one node, which it remembers so that a transition starts from where the last stood.
class StateBoxProperty {
public:
    explicit StateBoxProperty(std::string uid) : _curUid(std::move(uid)) {}

    /// The offset on the way to `target`, that of the group's current state, from `previous`, that of the state
    /// before. A node that followed the group's last change glides on from where it stood.
    float Blend(SoundProperty property, const CurrentState& state, float target, const ContainerStateData* previous);
    /// Follows another state from now on: each quantity's next read starts its transition from the value last handed
    /// out.
    void ChangeState(std::string_view uid);
    /// Where the transition into `uid` starts.
    float GetVolume(std::string_view uid) { return GetBase(SoundProperty::Volume, uid); }
    float GetPitch(std::string_view uid) { return GetBase(SoundProperty::Pitch, uid); }
    float GetLpf(std::string_view uid) { return GetBase(SoundProperty::Lpf, uid); }
    float GetHpf(std::string_view uid) { return GetBase(SoundProperty::Hpf, uid); }

    std::string _curUid;
    float BaseVolume = 0;
    float Volume = 0;
    float BasePitch = 0;
    float Pitch = 0;
    float BaseLpf = 0;
    float Lpf = 0;
    float BaseHpf = 0;
    float Hpf = 0;
    bool _needChangeBaseVolume = true;
    bool _needChangeBasePitch = true;
    bool _needChangeBaseLpf = true;
    bool _needChangeBaseHpf = true;

private:
    struct Quantity {
        float& base;
        float& last;
        bool& needChangeBase;
    };
    Quantity Of(SoundProperty property);
    float GetBase(SoundProperty property, std::string_view uid);
};

/// A node of the container tree. It loads its container by its name when that is first needed. Unless they say
/// otherwise, its answers come from that container alone, and are neutral when it has none.
class ContainerTreeElement final : public AudioTreeElement {
public:
    static void Describe(engine::Fields<ContainerTreeElement>& fields);

    ContainerTreeElement() : AudioTreeElement({}, 0, AudioTreeType::Containers) {}
    /// With a new unique id.
    ContainerTreeElement(std::shared_ptr<ContainerBase> container, std::string name, int depth, ContainerType type);
    /// The same; the index isn't kept.
    ContainerTreeElement(std::shared_ptr<ContainerBase> container, int /*index*/, std::string name, int depth,
                         ContainerType type)
        : ContainerTreeElement(std::move(container), std::move(name), depth, type) {}
    /// Without a unique id, and not yet of the container tree.
    ContainerTreeElement(std::string name, int depth, ContainerType type)
        : AudioTreeElement(std::move(name), depth), containerType(type) {}

    /// The kinds that play a clip.
    static bool IsNormalContainer(ContainerType type);

    /// Null for the root and for a folder; also, with a warning, when the load fails.
    const std::shared_ptr<ContainerBase>& referenceContainer() const;
    template <class T>
    T* ContainerAs() const {
        return dynamic_cast<T*>(referenceContainer().get());
    }
    /// Loads nothing.
    bool ContainerIsNull() const;
    /// From the name, before each load.
    void RefreshFullPath() const;

    /// What events and play lists know it by, whatever its name.
    const std::string& GetUniqueID() const { return uniqueIDBox.UniqueID(); }
    void CreateUniqueID() { uniqueIDBox = UniqueIDBox(IDHelper::CreateUniqueID()); }

    /// Null where the parent is the root or a folder.
    ContainerNode ParentContainer() const;
    ContainerNode ChildContainer(int index) const;
    /// A sequence has the entries of its play list for children.
    bool HasLogicChildren() const;
    /// As the authoring tool unfolds it in a play list, where a blend stays folded.
    bool HasChildrenInSequencePlayList() const;

    std::shared_ptr<engine::Asset> GetReferenceObject() const override { return referenceContainer(); }
    bool hasChildren_Logic() const override { return HasLogicChildren(); }
    bool hasChildren_SequencePlayList() const override { return HasChildrenInSequencePlayList(); }

    const AudioLimitBox* GetAudioLimitBox() const;
    /// That of the nearest container that doesn't take its parent's, or else of the topmost.
    int GetPriority() const;
    float GetAuthored(SoundProperty property) const;
    /// A new draw at every call.
    float GetAddition(SoundProperty property) const;
    float GetRTPC(const CurveYAxisType& kind) const;
    /// The sum over the state groups, each as far as its transition has come.
    float GetStateBoxOffset(SoundProperty property) const;
    /// What the node remembers of each state group's transitions, by the group's unique id.
    engine::StringMap<StateBoxProperty>& StateBoxProperties() const { return _stateBoxProperties; }
    /// Made on first use, following `curUid`.
    StateBoxProperty& GetTargetStateBoxProperty(std::string_view groupUid, std::string_view curUid) const;
    /// Taken from the runtime on first use and kept, and taken again once the one kept has ended. Null while the
    /// runtime hasn't been built.
    const ICurrentStates* GameSyncsModel() const {
        if (!_gameSyncsRuntimeModel) _gameSyncsRuntimeModel = Runtime().states;
        return _gameSyncsRuntimeModel.Get();
    }
    /// The reference in use: `RuntimeUtils::GetAudioClipItemInfo` of this node.
    ReferenceAudioClipItemInfo* GetAudioClipItemInfo() const;

    float GetVolume() const { return GetAuthored(SoundProperty::Volume); }
    float GetPitch() const { return GetAuthored(SoundProperty::Pitch); }
    float GetAddVolume() const { return GetAddition(SoundProperty::Volume); }
    float GetAddPitch() const { return GetAddition(SoundProperty::Pitch); }
    /// Null without a container.
    const AudioPassFilter* TarGetPassFilter() const;
    float GetRTPCDelay() const { return GetRTPC(CurveYAxisType::InitialDelay); }
    float GetRTPCPriority() const { return GetRTPC(CurveYAxisType::Priority); }
    float GetRTPCSpeakerPanning() const { return GetRTPC(CurveYAxisType::SpeakerPanning); }
    float GetRTPCHighPassFilter() const { return GetRTPC(CurveYAxisType::HighPassFilter); }
    float GetRTPCLowPassFilter() const { return GetRTPC(CurveYAxisType::LowPassFilter); }
    float GetRTPCPitch() const { return GetRTPC(CurveYAxisType::Pitch); }
    float GetRTPCVolume() const { return GetRTPC(CurveYAxisType::Volume); }
    float GetStateBoxVolume() const { return GetStateBoxOffset(SoundProperty::Volume); }
    float GetStateBoxPitch() const { return GetStateBoxOffset(SoundProperty::Pitch); }
    float GetStateBoxLpf() const { return GetStateBoxOffset(SoundProperty::Lpf); }
    float GetStateBoxHpf() const { return GetStateBoxOffset(SoundProperty::Hpf); }

    std::shared_ptr<TreeElement> Clone() const override {
        auto copy = CloneOf(*this);
        copy->CanSelect = CanSelect;
        return copy;
    }

    ContainerType containerType = ContainerType::Root;

private:
    bool HasAsset() const {
        return containerType != ContainerType::Root && containerType != ContainerType::VirtualFolder;
    }
    const SoundSourceConfig& Source() const;

    UniqueIDBox uniqueIDBox;
    mutable std::shared_ptr<ContainerBase> m_ReferenceContainer;
    mutable std::string fullPath;
    mutable engine::Ref<const ICurrentStates> _gameSyncsRuntimeModel;
    /// By the group's unique id.
    mutable engine::StringMap<StateBoxProperty> _stateBoxProperties;
};

namespace RuntimeUtils {

/// The clip reference that the node's container has chosen; null for a container without clips.
ReferenceAudioClipItemInfo* GetAudioClipItemInfo(const ContainerTreeElement& element);

}  // namespace RuntimeUtils

}  // namespace OVLibrarySound

/// The box is stored as its id alone.
template <>
struct engine::FieldCodec<OVLibrarySound::UniqueIDBox> {
    static void Read(OVLibrarySound::UniqueIDBox& target, const Value& value, const ReadContext& context) {
        FieldCodec<std::string>::Read(target._uniqueID, value, context);
    }
};
