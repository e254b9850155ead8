#pragma once

#include "framework/core/command.hpp"
#include "sound/model/util/listening_system.hpp"
#include "sound/runtime/sound_events.hpp"
#include "sound/runtime/syncs/game_syncs_runtime_model.hpp"

namespace OVLibrarySound {

/// Turns the names that the game gives into changes of the model. An unknown name changes nothing.
class GameSyncsSystem final : public ListeningSystem {
public:
    void OnUpdate() { model->OnUpdate(); }

private:
    void OnInit() override;
    void OnChangeGroupState(const ChangeGroupState& event);
    void OnChangeGroupSwitch(const ChangeGroupSwitch& event);
    void OnChangeGameParameterValue(const ChangeGameParameterValue& event);
    void CheckSwitchGroupChangeSwitch(const SwitchElement& group, float value);

    engine::Ref<GameSyncsRuntimeModel> model;
};

/// Moves the axis of a game parameter, which the curves read.
class ModifyGameParameterCommand final : public Velmora::AbstractCommand<> {
public:
    ModifyGameParameterCommand(std::string parameterName, float value)
        : parameterName(std::move(parameterName)), value(value) {}

private:
    void OnExecute() override;

    std::string parameterName;
    float value;
};

}  // namespace OVLibrarySound
