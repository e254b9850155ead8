#pragma once

#include "sound/model/containers/container_base.hpp"
#include "sound/model/containers/random_picker.hpp"
#include "sound/model/containers/sequence_play_list.hpp"

namespace OVLibrarySound {

/// Plays nothing itself; its settings reach the containers below it.
class MixerContainer final : public ContainerBase {
public:
    MixerContainer() : ContainerBase(ContainerType::ActorMixer) {}
};

/// The base of the containers that play their children.
class GroupContainer : public ContainerBase {
public:
    static void Describe(engine::Fields<GroupContainer>& fields);

    PlayModeType GetPlayMode() const override { return mPlayModeType; }

    PlayModeType mPlayModeType = PlayModeType::Step;

protected:
    using ContainerBase::ContainerBase;
};

/// Plays all its children together.
class BlendContainer final : public GroupContainer {
public:
    BlendContainer() : GroupContainer(ContainerType::BlendContainer) {}
};

/// A step plays one child. Otherwise a play goes on until every child has had a turn, and then loops.
class RandomContainer final : public GroupContainer {
public:
    static void Describe(engine::Fields<RandomContainer>& fields);

    RandomContainer() : GroupContainer(ContainerType::RandomContainer) {}

    using ContainerBase::Init;
    void Init(ContainerType type) override {
        GroupContainer::Init(type);
        mRandomMode = RandomMode::Standard;
        mPlayModeType = PlayModeType::Step;
        mLoopModeBox = {};
    }
    RandomMode GetRandomMode() const { return mRandomMode; }
    void SetRandomMode(RandomMode mode) { mRandomMode = mode; }
    const LoopModeBox& getLoopModeBox() const { return mLoopModeBox; }
    bool GetIsLoop(int& loopsCount) const { return mLoopModeBox.GetIsLoop(loopsCount); }

    /// The picking state that the steps share.
    std::vector<int>& ChildIndexData() { return _childIndexData; }
    std::vector<OVLibrarySound::ChildElementData>& ChildElementData() { return _childElementData; }
    void ResetRandomIndex() {
        _childIndexData.clear();
        _childElementData.clear();
        LastIndex = -1;
    }

    RandomMode mRandomMode = RandomMode::Standard;
    bool avoidRepeatingLast = false;
    int lastCount = 1;
    LoopModeBox mLoopModeBox;
    // Shared by the steps; a play that continues has its own. Never saved.
    std::vector<int> _childIndexData;
    std::vector<OVLibrarySound::ChildElementData> _childElementData;
    int LastIndex = -1;
};

/// A step plays the next entry of the list. Otherwise a play walks through it, and then loops.
class SequenceContainer final : public GroupContainer {
public:
    static void Describe(engine::Fields<SequenceContainer>& fields);

    SequenceContainer() : GroupContainer(ContainerType::SequenceContainer) {}

    using ContainerBase::Init;
    void Init(ContainerType type) override {
        GroupContainer::Init(type);
        mLoopModeBox = {};
        _sequencePlayListBox = {};
    }
    const LoopModeBox& GetLoopModeBox() const { return mLoopModeBox; }
    SequencePlayListBox& GetSequencePlayListBox() { return _sequencePlayListBox; }
    SequenceMode GetSequenceMode() const { return mSequenceMode; }
    bool GetIsLoop(int& loopsCount) const { return mLoopModeBox.GetIsLoop(loopsCount); }

    int GetPlayIndex() const { return _sequencePlayListBox.PlayStepIndex(); }
    /// Answers the entry of this step, and moves on to the next.
    int GetStepIndex();
    void ResetIndex() { _sequencePlayListBox.ResetPlayStepIndex(); }
    int ModifyPlayIconIndex();

    SequenceMode mSequenceMode = SequenceMode::Restart;
    LoopModeBox mLoopModeBox;
    SequencePlayListBox _sequencePlayListBox;
};

/// The children that play for one switch or state.
struct AssignedObjectsBoxData {
    static void Describe(engine::Fields<AssignedObjectsBoxData>& fields);

    AssignedObjectsBoxData() = default;
    explicit AssignedObjectsBoxData(std::string gameSyncsElementGuid)
        : switchOrStateGuid(std::move(gameSyncsElementGuid)) {}

    bool HadContainer() const { return !containerGuid.empty(); }

    std::string switchOrStateGuid;
    std::vector<std::string> containerGuid;
    /// In the authoring tool.
    bool Expand = true;
};

/// How one child of a switch container behaves when the selection changes.
struct SwitchContainerChildState {
    static void Describe(engine::Fields<SwitchContainerChildState>& fields);

    SwitchContainerChildState() = default;
    explicit SwitchContainerChildState(std::string uid) : childContainerUid(std::move(uid)) {}

    std::string childContainerUid;
    /// It doesn't start again until the selection has changed.
    bool playFirstOnly = false;
    /// It plays on through a change to a selection that also has it.
    bool continuePlay = false;
};

/// The children of a switch container for each switch or state.
struct SwitchAssignedObjectsBox {
    const AssignedObjectsBoxData* GetBoxData(std::string_view guid) const;

    std::vector<AssignedObjectsBoxData> assignedObjectsBoxData;
};

/// The per-child settings of a switch container.
struct SwitchContainerChildStateBox {
    const SwitchContainerChildState* GetTargetChildState(std::string_view uid) const;

    std::vector<SwitchContainerChildState> childStateBox;
};

/// Plays the children that are assigned to the current switch or state of a group. One that continues selects anew
/// whenever that changes.
class SwitchContainer final : public GroupContainer {
public:
    static void Describe(engine::Fields<SwitchContainer>& fields);

    SwitchContainer() : GroupContainer(ContainerType::SwitchContainer) {}

    using ContainerBase::Init;
    void Init(ContainerType type) override {
        GroupContainer::Init(type);
        assignedObjectsBox = {};
    }

    const SwitchAssignedObjectsBox& AssignedObjectsBox() const { return assignedObjectsBox; }
    const SwitchContainerChildStateBox& ChildStateBox() const { return switchContainerChildStateBox; }
    const AssignedObjectsBoxData* GetBoxData(std::string_view switchOrStateGuid) const {
        return assignedObjectsBox.GetBoxData(switchOrStateGuid);
    }
    const SwitchContainerChildState* GetTargetChildState(std::string_view childUid) const {
        return switchContainerChildStateBox.GetTargetChildState(childUid);
    }

    /// "Switch" or "State".
    std::string selectElementType;
    std::string selectGroupGuid;
    /// Selected while the group has never been set.
    std::string selectMinUnitGuid;
    SwitchAssignedObjectsBox assignedObjectsBox;
    SwitchContainerChildStateBox switchContainerChildStateBox;
    std::optional<std::string> PreStateOrSwitchUid;
};

}  // namespace OVLibrarySound

/// Both boxes are stored as their lists alone.
template <>
struct engine::FieldCodec<OVLibrarySound::SwitchAssignedObjectsBox> {
    static void Read(OVLibrarySound::SwitchAssignedObjectsBox& target, const Value& value, const ReadContext& context) {
        FieldCodec<std::vector<OVLibrarySound::AssignedObjectsBoxData>>::Read(target.assignedObjectsBoxData, value,
                                                                              context);
    }
};

template <>
struct engine::FieldCodec<OVLibrarySound::SwitchContainerChildStateBox> {
    static void Read(OVLibrarySound::SwitchContainerChildStateBox& target, const Value& value,
                     const ReadContext& context) {
        FieldCodec<std::vector<OVLibrarySound::SwitchContainerChildState>>::Read(target.childStateBox, value, context);
    }
};
