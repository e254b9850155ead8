/*
 * Listens for the game's requests, finds the groups, units and parameters they name, and applies
 * the changes to the runtime model by unique id. Requests that can't be resolved leave the model
 * as it was. A parameter change also moves the switch groups that follow that parameter, which is
 * how those groups change at all, since direct requests for them are refused. The command at the
 * end works apart from the model and moves the parameter's axis in the asset.
 */
#include "sound/runtime/syncs/game_syncs_system.hpp"

namespace OVLibrarySound {
namespace {

// Searches the direct children only. The result is null both when no child has the name and when
// the child is of another type; otherwise the group owns it.
const GameSyncsTreeElement* FindUnit(const TreeElement& group, std::string_view name) {
    return dynamic_cast<const GameSyncsTreeElement*>(FindShared(group.m_Children, name, &TreeElement::m_Name).get());
}

}  // namespace

void GameSyncsSystem::OnInit() {
    _gameSyncsRuntimeModel = GetModel<GameSyncsRuntimeModel>();
    Listen<ChangeGroupState>({this, &GameSyncsSystem::OnChangeGroupState});
    Listen<ChangeGroupSwitch>({this, &GameSyncsSystem::OnChangeGroupSwitch});
    Listen<ChangeGameParameterValue>({this, &GameSyncsSystem::OnChangeGameParameterValue});
    Listen<ResetGameSyncsSetting>({this, &GameSyncsSystem::OnResetGameSyncsSetting});
    _gameSyncsAsset.Take();
}

// The system and the model each hold the asset separately, so both have to let go, or they could
// answer from different data.
void GameSyncsSystem::ReleaseGameSyncsAsset() {
    _gameSyncsAsset.Release();
    _gameSyncsRuntimeModel->ReleaseGameSyncsAsset();
}

const GameSyncsAsset& GameSyncsSystem::GameSyncs() {
    return _gameSyncsAsset.Get();
}

void GameSyncsSystem::OnChangeGroupState(const ChangeGroupState& event) {
    const auto& [groupName, stateName] = event;
    const auto group = GameSyncsAsset::GetElementByName(GameSyncs().stateElements, groupName);
    if (!group) return SoundLog::LogError(fmt::format("不存在State Group: {}", groupName), LogTag::SystemLog);
    // This comes before the test for "None", so a group without children refuses even that.
    if (!group->HasChildren())
        return SoundLog::LogError(fmt::format("State Group: {}不存在子物体", groupName), LogTag::SystemLog);
    const auto* state = FindUnit(*group, stateName);
    // "None" means no state only when no child bears that name. A child called "None" is found
    // first and is set under its own id.
    if (!state && stateName != GameSyncsRuntimeModel::NoState) {
        return SoundLog::LogError(fmt::format("{}不是State Group: {}的子物体", stateName, groupName),
                                  LogTag::SystemLog);
    }
    if (!state) return _gameSyncsRuntimeModel->ChangeGroupState(*group, GameSyncsRuntimeModel::NoState, "");
    _gameSyncsRuntimeModel->ChangeGroupState(*group, state->m_Name, state->UniqueID());
}

void GameSyncsSystem::OnChangeGroupSwitch(const ChangeGroupSwitch& event) {
    const auto& [groupName, switchName] = event;
    const auto group = GameSyncsAsset::GetElementByName(GameSyncs().switchElements, groupName);
    if (!group) return SoundLog::LogError(fmt::format("不存在Switch Group: {}", groupName), LogTag::SystemLog);
    // The parameter decides the switch of such a group, and a direct choice would be overwritten
    // by the next value that falls in another range.
    if (group->useGameParameter) {
        return SoundLog::LogWarning(fmt::format("Switch Group: {}应用了GameParameter,不能直接切换switch", groupName),
                                    LogTag::SystemLog);
    }
    if (!group->HasChildren())
        return SoundLog::LogError(fmt::format("不是Switch Group: {}不存在子物体", groupName), LogTag::SystemLog);
    const auto* unit = FindUnit(*group, switchName);
    if (!unit)
        return SoundLog::LogError(fmt::format("{}不是Switch Group: {}的子物体", switchName, groupName),
                                  LogTag::SystemLog);
    _gameSyncsRuntimeModel->ChangeGroupSwitch(*group, unit->UniqueID());
}

void GameSyncsSystem::OnChangeGameParameterValue(const ChangeGameParameterValue& event) {
    const GameSyncsAsset& syncs = GameSyncs();
    const auto parameter = GameSyncsAsset::GetElementByName(syncs.gameParameterElements, event.GpName);
    // Unlike an unknown group, an unknown parameter is passed over without a log entry.
    if (!parameter) return;
    // The value is stored before any switch changes, so whoever reacts to a switch already reads
    // the new value.
    _gameSyncsRuntimeModel->ChangeGameParameterValue(parameter->UniqueID(), event.TargetValue);
    for (const auto& group : syncs.switchElements) {
        const bool follows = group->useGameParameter && parameter->IsSame(group->selectGameParameter);
        if (follows && group->ElementType == GameSyncsElementType::Group)
            CheckSwitchGroupChangeSwitch(*group, event.TargetValue);
    }
}

void GameSyncsSystem::OnResetGameSyncsSetting(const ResetGameSyncsSetting& /*event*/) {
    _gameSyncsRuntimeModel->Clear();
}

void GameSyncsSystem::CheckSwitchGroupChangeSwitch(const SwitchElement& group, float value) {
    // Ranges include their lower end and exclude their upper one, so neighbours never both match.
    // With 0 to 50 and 50 to 100, the value 50 picks the second, and 100 picks neither and leaves
    // the switch alone.
    const auto holdsValue = [value](engine::Vec2 range) { return range.x <= value && value < range.y; };
    for (const SwitchUseGameParameterData& entry : group.useGameParameterData) {
        if (entry.valueArea.empty()) return;
        // The first entry that matches wins where ranges of different entries overlap.
        if (std::ranges::any_of(entry.valueArea, holdsValue))
            return _gameSyncsRuntimeModel->ChangeGroupSwitch(group, entry.switchGuid);
    }
}

void ModifyGameParameterCommand::ModifyGameParameter(const std::string& parameterName, float value) {
    // The axis belongs to the asset and not to the model, so clearing the model's values leaves it
    // where it is.
    if (std::shared_ptr<RTPCXAxis> axis; GameSyncsAsset::Instance().TryGetXAxisByName(parameterName, axis))
        axis->ModifyCurValue(value);
}

}  // namespace OVLibrarySound
