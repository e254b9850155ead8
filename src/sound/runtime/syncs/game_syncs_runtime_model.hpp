#pragma once

#include <map>
#include <optional>

#include "framework/core/members.hpp"
#include "sound/model/runtime_links.hpp"
#include "sound/model/syncs/game_syncs_asset.hpp"
#include "sound/runtime/properties/sound_tween.hpp"

namespace OVLibrarySound {

/// The game syncs as a part of the runtime took them. When the project's data is read anew it lets its asset go, and
/// then they are taken again at their next use: also when the runtime wasn't told.
class HeldGameSyncs {
public:
    void Take();
    void Release() { asset = nullptr; }
    const GameSyncsAsset& Get();

private:
    bool IsLetGo() const;

    const GameSyncsAsset* asset = nullptr;
    /// What the project's data held when they were taken: the asset, or the empty one that served while it had none.
    std::weak_ptr<const GameSyncsAsset> source;
};

/// The current state of every state group, with its transition, the current switch of every switch group, and the value
/// last given to every game parameter. Groups and parameters are known by their unique ids.
class GameSyncsRuntimeModel final : public Velmora::AbstractModel, public ICurrentStates {
public:
    /// The name for no state, whose id is empty.
    static constexpr std::string_view NoState = "None";

    /// `stateName` is "None" for the empty id.
    void ChangeGroupState(const StateElement& group, std::string_view stateName, const std::string& stateUid);
    const CurrentState* GetGroupTargetState(std::string_view groupUid) const override;
    std::string GetStateName(std::string_view uid);

    void ChangeGroupSwitch(const SwitchElement& group, const std::string& switchUid);
    /// Empty for a group that has never been set.
    std::string GetGroupTargetSwitch(std::string_view groupUid) const;
    bool SwitchGroupUseGameParameter(std::string_view groupUid);

    /// Unlike that of the parameter's axis, this value is neither clamped nor glides.
    void ChangeGameParameterValue(const std::string& uid, float value) { _gameParameterData[uid] = value; }
    /// The value given last; until then the parameter's default; 0, with a warning, for an unknown parameter.
    float GetGameParameterValue(std::string_view uid);
    float GetGameParameterValueByName(std::string_view name);

    void OnUpdate();
    /// The axes keep their values.
    void Clear();
    /// The transitions go with the states that they move.
    void ResetState();
    void ResetSwitch() { _switchData.clear(); }
    void ResetGameParameter() { _gameParameterData.clear(); }
    /// The project's data has been read anew: the game syncs are taken again at their next use.
    void ReleaseGameSyncsAsset() { _gameSyncsAsset.Release(); }

private:
    /// A group's current state, with the fade towards it.
    struct CurrentStateGroupData : CurrentState {
        SoundTween Tween;
    };

    void OnInit() override;
    void OnReset() override { Clear(); }
    float ValueOf(const GameParameterElement* parameter);
    const GameSyncsAsset& GameSyncs();

    engine::StringMap<CurrentStateGroupData> _stateData;
    engine::StringMap<std::string> _switchData;
    engine::StringMap<float> _gameParameterData;
    std::vector<SoundTween*> _stateChangeTweenData;
    bool _canUpdate = false;
    HeldGameSyncs _gameSyncsAsset;
};

}  // namespace OVLibrarySound
