#include "sound/runtime/syncs/game_syncs_runtime_model.hpp"

#include "sound/runtime/sound_events.hpp"

namespace OVLibrarySound {

void GameSyncsRuntimeModel::OnInit() {
    Runtime().states = this;
    GameSyncsAsset::Instance();
}

void GameSyncsRuntimeModel::ChangeGroupState(const StateElement& group, const std::string& stateUid) {
    const auto [place, isFirst] = states.try_emplace(group.UniqueID());
    CurrentStateGroupData& state = place->second;
    if (!isFirst && state.CurrentUid == stateUid) {
        return SoundLog::LogWarning(LogTag::SystemLog, "当前{} 的state已经是目标state了,不需要重复设置", group.name);
    }
    const std::string previousUid = std::exchange(state.CurrentUid, stateUid);
    const auto* transition =
        group.stateGroupTransition.GetTargetTransitionData(GetStateName(previousUid), GetStateName(stateUid));
    state.Percent = 0;
    state.tween.Start(
        group.UniqueID(), 0, 1, {.timeLength = transition ? std::max(transition->time, 0.0f) : 0},
        [&state](float percent) { state.Percent = percent; }, [&state] { state.Percent = 1; });
    if (previousUid == stateUid) return;
    SoundLog::Log(LogTag::SystemLog, "{} 更改当前的state为 {}", group.name, GetStateName(stateUid));
    SendEvent(StateOrSwitchHasChange{group.UniqueID()});
}

const CurrentState* GameSyncsRuntimeModel::GetGroupTargetState(std::string_view groupUid) const {
    const auto found = states.find(groupUid);
    return found == states.end() ? nullptr : &found->second;
}

std::string GameSyncsRuntimeModel::GetStateName(std::string_view uid) {
    const auto state = uid.empty() ? nullptr : GameSyncsAsset::Instance().GetStateElementByGuid(uid);
    return state ? state->name : std::string(NoState);
}

void GameSyncsRuntimeModel::ChangeGroupSwitch(const SwitchElement& group, const std::string& switchUid) {
    if (std::exchange(switches[group.UniqueID()], switchUid) == switchUid) return;
    SoundLog::Log(LogTag::SystemLog, "{} 更改当前的switch", group.name);
    SendEvent(StateOrSwitchHasChange{group.UniqueID()});
}

std::string GameSyncsRuntimeModel::GetGroupTargetSwitch(std::string_view groupUid) const {
    const auto found = switches.find(groupUid);
    return found == switches.end() ? "" : found->second;
}

bool GameSyncsRuntimeModel::SwitchGroupUseGameParameter(std::string_view groupUid) {
    const auto group = GameSyncsAsset::Instance().GetSwitchElementByGuid(groupUid);
    return group && group->useGameParameter;
}

float GameSyncsRuntimeModel::GetGameParameterValue(std::string_view uid) const {
    return ValueOf(GameSyncsAsset::Instance().GetGameParameterElementByGuid(uid).get());
}

float GameSyncsRuntimeModel::GetGameParameterValueByName(std::string_view name) const {
    return ValueOf(GameSyncsAsset::GetElementByName(GameSyncsAsset::Instance().gameParameterElements, name).get());
}

float GameSyncsRuntimeModel::ValueOf(const GameParameterElement* parameter) const {
    if (!parameter) {
        SoundLog::LogWarning(LogTag::SystemLog, "传进来的uid无效,找不到对应的GameParameter,将返回0");
        return 0;
    }
    const auto found = parameters.find(parameter->UniqueID());
    return found == parameters.end() ? parameter->xAxis->defaultValue : found->second;
}

void GameSyncsRuntimeModel::OnUpdate() {
    for (auto& [uid, state] : states) state.tween.OnUpdate();
}

void GameSyncsRuntimeModel::Clear() {
    states.clear();
    switches.clear();
    parameters.clear();
}

}  // namespace OVLibrarySound
