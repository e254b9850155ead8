/*
 * Keeps what the game has currently set: states with their transitions, switches and raw parameter
 * values, all by unique id. A change of state or switch updates its record first and then sends an
 * event, so listeners that query the model see the new value. Timed transitions are tweens living
 * inside the state records and are stepped from OnUpdate. The asset behind the names is reached
 * through a holder that notices when the project has replaced it.
 */
#include "sound/runtime/syncs/game_syncs_runtime_model.hpp"

#include "sound/runtime/sound_events.hpp"

namespace OVLibrarySound {

// The raw pointer and the weak witness must be taken together, because the witness alone tells
// whether the pointer may still be used.
void HeldGameSyncs::Take() {
    asset = &GameSyncsAsset::Instance();
    source = GameSyncsAsset::HandedOut();
}

const GameSyncsAsset& HeldGameSyncs::Get() {
    if (!asset || IsLetGo()) Take();
    return *asset;
}

bool HeldGameSyncs::IsLetGo() const {
    const std::shared_ptr<const GameSyncsAsset> held = source.lock();
    // The second test catches an asset that something else still keeps alive although the project
    // has moved on to another.
    return !held || held != GameSyncsAsset::HandedOut().lock();
}

void GameSyncsRuntimeModel::OnInit() {
    Runtime().states = this;
    _gameSyncsAsset.Take();
}

const GameSyncsAsset& GameSyncsRuntimeModel::GameSyncs() {
    return _gameSyncsAsset.Get();
}

void GameSyncsRuntimeModel::ChangeGroupState(const StateElement& group, std::string_view stateName,
                                             const std::string& stateUid) {
    _canUpdate = true;
    // A first change is told apart from a group already at no state, since both have an empty id.
    // So the first request for "None" isn't turned away as a repeat.
    const auto [place, isFirst] = _stateData.try_emplace(group.UniqueID());
    CurrentStateGroupData& state = place->second;
    if (!isFirst && state.CurrentUid == stateUid) {
        return SoundLog::LogWarning(fmt::format("当前{} 的state已经是目标state了,不需要重复设置", group.m_Name),
                                    LogTag::SystemLog);
    }
    const std::string previousUid = std::exchange(state.CurrentUid, stateUid);
    if (!isFirst) state.PreUid = previousUid;
    state.Percent = 0;
    // An empty id yields the name "None", so a transition out of or into no state is looked up
    // under that name.
    const auto* transition =
        group.stateGroupTransition->GetTargetTransitionData(GetStateName(previousUid), GetStateName(stateUid));
    if (transition && transition->time > 0) {
        state.Tween.SetData(0, transition->time, transition->time, CurveEase::Linear);
        state.Tween.SetName(group.UniqueID());
        // The callback and the list both point into the record, so records must stay where they
        // are while the map grows, and the list must be emptied before they go.
        state.Tween.Start([&state](float /*time*/) { state.Percent = state.Tween.GetTweenPercent(); }, nullptr);
        _stateChangeTweenData.push_back(&state.Tween);
    } else {
        // Clearing also ends a transition still running from an earlier change, which would
        // otherwise go on writing Percent.
        state.Tween.Clear();
        state.Percent = 1;
    }
    // Equal ids get this far only when a new group is set to no state. Its record now exists, but
    // nothing has changed for listeners.
    if (previousUid == stateUid) return;
    SoundLog::Log(fmt::format("{} 更改当前的state为 {}", group.m_Name, stateName), LogTag::SystemLog, nullptr);
    SendEvent(StateOrSwitchHasChange{group.UniqueID()});
}

const CurrentState* GameSyncsRuntimeModel::GetGroupTargetState(std::string_view groupUid) const {
    const auto found = _stateData.find(groupUid);
    return found == _stateData.end() ? nullptr : &found->second;
}

std::string GameSyncsRuntimeModel::GetStateName(std::string_view uid) {
    const auto state = uid.empty() ? nullptr : GameSyncs().GetStateElementByGuid(uid);
    return state ? state->m_Name : std::string(NoState);
}

void GameSyncsRuntimeModel::ChangeGroupSwitch(const SwitchElement& group, const std::string& switchUid) {
    // A group not seen before starts with an empty id, so its first real switch is announced,
    // while an empty one passes silently.
    if (std::exchange(_switchData[group.UniqueID()], switchUid) == switchUid) return;
    SoundLog::Log(fmt::format("{} 更改当前的switch", group.m_Name), LogTag::SystemLog, nullptr);
    SendEvent(StateOrSwitchHasChange{group.UniqueID()});
}

std::string GameSyncsRuntimeModel::GetGroupTargetSwitch(std::string_view groupUid) const {
    const auto found = _switchData.find(groupUid);
    return found == _switchData.end() ? "" : found->second;
}

bool GameSyncsRuntimeModel::SwitchGroupUseGameParameter(std::string_view groupUid) {
    const auto group = GameSyncs().GetSwitchElementByGuid(groupUid);
    return group && group->useGameParameter;
}

float GameSyncsRuntimeModel::GetGameParameterValue(std::string_view uid) {
    // A value the game gave stands, whatever the asset now holds.
    if (const auto found = _gameParameterData.find(uid); found != _gameParameterData.end()) return found->second;
    // The temporary shared pointer lives until the whole expression ends, so the raw pointer is
    // valid throughout ValueOf.
    return ValueOf(GameSyncs().GetGameParameterElementByGuid(uid).get());
}

float GameSyncsRuntimeModel::GetGameParameterValueByName(std::string_view name) {
    return ValueOf(GameSyncsAsset::GetElementByName(GameSyncs().gameParameterElements, name).get());
}

float GameSyncsRuntimeModel::ValueOf(const GameParameterElement* parameter) {
    if (!parameter) {
        SoundLog::LogWarning("传进来的uid无效,找不到对应的GameParameter,将返回0", LogTag::SystemLog);
        return 0;
    }
    // Until the game gives one, the default stands, as if it had been given.
    return _gameParameterData.try_emplace(parameter->UniqueID(), parameter->xAxis->defaultValue).first->second;
}

void GameSyncsRuntimeModel::OnUpdate() {
    // ChangeGroupState raises this flag, which spares the walk over the list while no transition
    // runs.
    if (!_canUpdate) return;
    // A tween stays listed when it has ended, and runs again with the group's next timed change.
    std::size_t idle = 0;
    for (SoundTween* tween : _stateChangeTweenData) {
        if (tween->IsUpdate()) {
            tween->OnUpdate();
        } else {
            ++idle;
        }
    }
    // An empty list gives 0 == 0, so a change without a transition costs a single pass. A tween
    // that ends during a pass is counted as idle in the next one.
    if (idle == _stateChangeTweenData.size()) _canUpdate = false;
}

void GameSyncsRuntimeModel::ResetState() {
    // The listed tweens live in the records, and would be stepped after these have gone.
    _stateChangeTweenData.clear();
    _stateData.clear();
}

void GameSyncsRuntimeModel::Clear() {
    _canUpdate = false;
    ResetState();
    ResetSwitch();
    ResetGameParameter();
    _stateChangeTweenData.clear();
}

}  // namespace OVLibrarySound
