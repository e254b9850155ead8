#pragma once

#include "framework/core/command.hpp"
#include "sound/model/util/listening_system.hpp"
#include "sound/runtime/sound_events.hpp"
#include "sound/runtime/syncs/game_syncs_runtime_model.hpp"

namespace OVLibrarySound {

/// Turns the names that the game gives into changes of the model. An unknown name changes nothing.
class GameSyncsSystem final : public ListeningSystem {
public:
    void OnUpdate() { _gameSyncsRuntimeModel->OnUpdate(); }
    /// The project's data has been read anew: the game syncs are taken again at their next use, here and in the model.
    void ReleaseGameSyncsAsset();

private:
    void OnInit() override;
    void OnChangeGroupState(const ChangeGroupState& event);
    void OnChangeGroupSwitch(const ChangeGroupSwitch& event);
    void OnChangeGameParameterValue(const ChangeGameParameterValue& event);
    /// The game's states, switches and raw parameter values are forgotten; the axes keep theirs.
    void OnResetGameSyncsSetting(const ResetGameSyncsSetting& event);
    void CheckSwitchGroupChangeSwitch(const SwitchElement& group, float value);
    const GameSyncsAsset& GameSyncs();

    engine::Ref<GameSyncsRuntimeModel> _gameSyncsRuntimeModel;
    HeldGameSyncs _gameSyncsAsset;
};

/// Moves the axis of a game parameter, which the curves read.
class ModifyGameParameterCommand final : public Velmora::AbstractCommand<> {
public:
    ModifyGameParameterCommand(std::string parameterName, float value)
        : _parameterName(std::move(parameterName)), _value(value) {}

private:
    void OnExecute() override { ModifyGameParameter(_parameterName, _value); }
    /// Clamped to the axis, and perhaps gliding; nothing for a parameter that isn't there.
    static void ModifyGameParameter(const std::string& parameterName, float value);

    std::string _parameterName;
    float _value;
};

}  // namespace OVLibrarySound
