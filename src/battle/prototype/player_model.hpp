#pragma once

#include "framework/core/bindable_property.hpp"
#include "framework/core/command.hpp"
#include "framework/core/members.hpp"

namespace torvane {

/// The demo hero's flags. The hero registers it; the game has no use for it.
class PlayerModel final : public Velmora::AbstractModel {
public:
    Velmora::BindableProperty<bool> IsAttack;
    Velmora::BindableProperty<bool> IsStopMove;

private:
    void OnInit() override {
        IsAttack.SetValue(false);
        IsStopMove.SetValue(false);
    }
};

template <Velmora::BindableProperty<bool> PlayerModel::*Flag>
class SetPlayerFlagCommand final : public Velmora::AbstractCommand<> {
public:
    explicit SetPlayerFlagCommand(bool value) : value(value) {}

private:
    void OnExecute() override { (*GetModel<PlayerModel>().*Flag).SetValue(value); }

    bool value;
};

using SetAttackCommand = SetPlayerFlagCommand<&PlayerModel::IsAttack>;
using SetStopMoveCommand = SetPlayerFlagCommand<&PlayerModel::IsStopMove>;

}  // namespace torvane
