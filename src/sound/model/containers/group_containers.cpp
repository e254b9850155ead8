/*
 * Registers the five group container types, lists the fields each one loads, and answers the
 * lookups made while they play. Each Describe first pulls in its base's fields, so a container's
 * data is the sum of its chain down to ContainerBase. The sequence methods move a position kept in
 * the asset, which all plays of that container share.
 */
#include "sound/model/containers/group_containers.hpp"

#include "engine/resources/asset_type.hpp"
#include "sound/model/util/find.hpp"

namespace OVLibrarySound {
namespace {

// MixerContainer and BlendContainer declare no Describe, so lookup on them finds the inherited
// one: ContainerBase's for the first, GroupContainer's for the second.
const engine::RegisterAssets<MixerContainer, BlendContainer, RandomContainer, SequenceContainer, SwitchContainer>
    registration;

}  // namespace

void GroupContainer::Describe(engine::Fields<GroupContainer>& fields) {
    fields.Inherit<ContainerBase>().Add("playModeType", &GroupContainer::mPlayModeType);
}

void RandomContainer::Describe(engine::Fields<RandomContainer>& fields) {
    fields.Inherit<GroupContainer>();
    fields.Add("randomMode", &RandomContainer::mRandomMode)
        .Add("avoidRepeatingLast", &RandomContainer::avoidRepeatingLast)
        .Add("lastCount", &RandomContainer::lastCount)
        .Add("loop", &RandomContainer::mLoopModeBox);
}

void SequenceContainer::Describe(engine::Fields<SequenceContainer>& fields) {
    fields.Inherit<GroupContainer>();
    fields.Add("sequenceMode", &SequenceContainer::mSequenceMode)
        .Add("loop", &SequenceContainer::mLoopModeBox)
        .Add("playListBox", &SequenceContainer::_sequencePlayListBox);
}

// The index is read before NextIndex moves the position, so a list standing at 2 answers 2
// whatever the mode makes the next one. Calling this twice for one step would skip an entry.
int SequenceContainer::GetStepIndex() {
    const int index = GetPlayIndex();
    _sequencePlayListBox.NextIndex(mSequenceMode);
    return index;
}

int SequenceContainer::ModifyPlayIconIndex() {
    return mSequenceMode == SequenceMode::Restart ? _sequencePlayListBox.GetIndexRestartMode()
                                                  : _sequencePlayListBox.ReverseIndex();
}

// Expand isn't listed, so a loaded entry keeps its default of true.
void AssignedObjectsBoxData::Describe(engine::Fields<AssignedObjectsBoxData>& fields) {
    fields.Add("switchOrStateGuid", &AssignedObjectsBoxData::switchOrStateGuid)
        .Add("containerGuid", &AssignedObjectsBoxData::containerGuid);
}

void SwitchContainerChildState::Describe(engine::Fields<SwitchContainerChildState>& fields) {
    fields.Add("childContainerUid", &SwitchContainerChildState::childContainerUid)
        .Add("playFirstOnly", &SwitchContainerChildState::playFirstOnly)
        .Add("continuePlay", &SwitchContainerChildState::continuePlay);
}

// PreStateOrSwitchUid isn't listed either: it is run-time state and starts without a value.
void SwitchContainer::Describe(engine::Fields<SwitchContainer>& fields) {
    fields.Inherit<GroupContainer>();
    fields.Add("selectElementType", &SwitchContainer::selectElementType)
        .Add("selectGroupGuid", &SwitchContainer::selectGroupGuid)
        .Add("selectMinUnitGuid", &SwitchContainer::selectMinUnitGuid)
        .Add("assignedObjects", &SwitchContainer::assignedObjectsBox)
        .Add("childStates", &SwitchContainer::switchContainerChildStateBox);
}

// Matches the guid of a switch or state, not that of its group or of a child.
const AssignedObjectsBoxData* SwitchAssignedObjectsBox::GetBoxData(std::string_view guid) const {
    return FindBy(assignedObjectsBoxData, guid, &AssignedObjectsBoxData::switchOrStateGuid);
}

const SwitchContainerChildState* SwitchContainerChildStateBox::GetTargetChildState(std::string_view uid) const {
    return FindBy(childStateBox, uid, &SwitchContainerChildState::childContainerUid);
}

}  // namespace OVLibrarySound
