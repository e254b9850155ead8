/*
 * Holds two observable flags, and the commands that write them. A command carries its value from
 * construction and looks the model up only when it is executed, so one object can be sent again
 * and again. The model must be registered by then, which HeroController does in its OnStart.
 */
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
        IsAttack.Value(false);
        IsStopMove.Value(false);
    }
};

class SetAttackCommand final : public Velmora::AbstractCommand<> {
public:
    explicit SetAttackCommand(bool attack) : m_Attack(attack) {}

private:
    void OnExecute() override { GetModel<PlayerModel>()->IsAttack.Value(m_Attack); }

    bool m_Attack;
};

class SetStopMoveCommand final : public Velmora::AbstractCommand<> {
public:
    explicit SetStopMoveCommand(bool stopMove) : m_StopMove(stopMove) {}

private:
    void OnExecute() override { GetModel<PlayerModel>()->IsStopMove.Value(m_StopMove); }

    bool m_StopMove;
};

}  // namespace torvane
