#pragma once

#include "ui/core/game_controller.hpp"

namespace torvane {

/// Hears when the animator on its object enters and leaves one of its states.
class StateBehaviorBase : public GameBehaviour {
public:
    static void Describe(engine::Fields<StateBehaviorBase>& fields) { fields.Add("state", &StateBehaviorBase::state); }

protected:
    virtual void OnStateEnter() = 0;
    virtual void OnStateExit() {}

private:
    void OnObjectCreated() override;

    std::string state;
};

/// Uses up the hero's attack flag, and holds him still.
class AttackBehavior final : public StateBehaviorBase {
    void OnStateEnter() override;
};

/// Lets the hero move again.
class IdleBehavior final : public StateBehaviorBase {
    void OnStateEnter() override;
};

}  // namespace torvane
