#pragma once

#include <optional>

#include "battle/prototype/player_model.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

/// Hears when the animator on its object enters and leaves one of its states.
class StateBehaviorBase : public GameBehaviour {
public:
    static void Describe(engine::Fields<StateBehaviorBase>& fields) { fields.Add("state", &StateBehaviorBase::state); }

protected:
    /// Makes the commands that it sends.
    virtual void OnFirstEnabled() {}
    virtual void OnStateEnter() = 0;
    virtual void OnStateExit() {}

private:
    void OnObjectCreated() override;
    void OnEnabled() override;

    std::string state;
    /// It has been enabled before.
    bool _enabled = false;
};

/// Uses up the hero's attack flag, and holds him still.
class AttackBehavior final : public StateBehaviorBase {
    void OnFirstEnabled() override;
    void OnStateEnter() override;

    std::optional<SetAttackCommand> attackOff;
    std::optional<SetStopMoveCommand> stopMove;
};

/// Lets the hero move again.
class IdleBehavior final : public StateBehaviorBase {
    void OnFirstEnabled() override { moveAgain.emplace(false); }
    void OnStateEnter() override;

    std::optional<SetStopMoveCommand> moveAgain;
};

}  // namespace torvane
