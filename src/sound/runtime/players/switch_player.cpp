/*
 * Plays the children assigned to the currently selected switch or state, and selects again when
 * the group changes. A selection first sorts out which children to start and which playing ones to
 * keep, then stops the rest, puts the kept ones back and starts the new ones. The chosen unit is
 * remembered on the container, not in the player, so players of one container share it.
 */
#include "sound/runtime/players/switch_player.hpp"

#include "sound/model/project/sound_resources.hpp"
#include "sound/runtime/syncs/game_syncs_runtime_model.hpp"

namespace OVLibrarySound {

void SwitchContainerPlayer::PlayOtherContainer() {
    ChangePlayChildContainer(false);
}

void SwitchContainerPlayer::ChangePlayChildContainer(bool changeState) {
    SwitchContainer* container = Container();
    if (!container) return;
    const PlayModeType mode = container->GetPlayMode();
    if (changeState && mode == PlayModeType::Step) return;
    const std::string unit = SelectedUnit(*container);
    const AssignedObjectsBoxData* assigned = container->GetBoxData(unit);

    std::vector<ContainerNode> toStart;
    for (const std::string& id : assigned ? std::span(assigned->containerGuid) : std::span<const std::string>()) {
        const SwitchContainerChildState* settings = container->GetTargetChildState(id);
        // Left out when the same unit was chosen last: with A recorded, choosing A again skips the
        // child, and choosing B does not.
        if (settings && settings->playFirstOnly && container->PreStateOrSwitchUid == unit) continue;
        if (mode == PlayModeType::Continue && settings && settings->continuePlay && ContinuePlay(id)) continue;
        toStart.push_back(OVSoundResources::FindContainer(id));
    }

    // The kept children have to be out of playerChildrenList by now, since this call stops and
    // clears what is in it; they return only afterwards.
    StopAllChildren({}, nullptr);
    std::ranges::move(_needRetainContainers, std::back_inserter(playerChildrenList));
    _needRetainContainers.clear();
    for (const ContainerNode& child : toStart) PlayChildContainer(child);
    // With no child started, none would report its end, so a step player ends itself here.
    if (toStart.empty() && mode == PlayModeType::Step) CurPlayOver();
    // Written last, because the loop above compares against the previous unit.
    container->PreStateOrSwitchUid = unit;
}

bool SwitchContainerPlayer::ContinuePlay(std::string_view id) {
    const PlayerPtr playing =
        FindShared(playerChildrenList, id, [](const PlayerPtr& child) { return child->Element()->GetUniqueID(); });
    if (!playing) return false;
    _needRetainContainers.push_back(playing);
    RemoveChild(*playing);
    return true;
}

std::string SwitchContainerPlayer::SelectedUnit(const SwitchContainer& container) {
    const auto syncs = MyGetModel<GameSyncsRuntimeModel>();
    if (container.selectElementType == "Switch") {
        const std::string current = syncs->GetGroupTargetSwitch(container.selectGroupGuid);
        return current.empty() ? container.selectMinUnitGuid : current;
    }
    if (container.selectElementType == "State") {
        const CurrentState* state = syncs->GetGroupTargetState(container.selectGroupGuid);
        return state ? state->CurrentUid : container.selectMinUnitGuid;
    }
    return "";
}

void SwitchContainerPlayer::StopAllChildren(const SubEventDataArg& arg, const SubSoundEvent* action) {
    // Already stopped and with no child left to report an end, so the player has to end here.
    if (playerChildrenList.empty() && mIsStop) return CurPlayOver();
    OtherContainerPlayer::StopAllChildren(arg, action);
    playerChildrenList.clear();
}

void SwitchContainerPlayer::CurPlayerAllChildrenOver(const ContainerNode& /*child*/) {
    const SwitchContainer* container = Container();
    if (container && (mIsStop || container->GetPlayMode() == PlayModeType::Step)) CurPlayOver();
}

}  // namespace OVLibrarySound
