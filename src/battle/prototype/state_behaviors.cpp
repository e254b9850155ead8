#include "battle/prototype/state_behaviors.hpp"

#include "battle/prototype/player_model.hpp"
#include "engine/motion/animator.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<AttackBehavior, IdleBehavior> registration;

}  // namespace

void StateBehaviorBase::OnObjectCreated() {
    auto& animator = Owner().Require<engine::Animator>();
    animator.stateEntered.Add(*this, [this](std::string_view name) {
        if (Enabled() && name == state) OnStateEnter();
    });
    animator.stateLeft.Add(*this, [this](std::string_view name) {
        if (Enabled() && name == state) OnStateExit();
    });
}

void AttackBehavior::OnStateEnter() {
    SendCommand(SetAttackCommand(false));
    SendCommand(SetStopMoveCommand(true));
}

void IdleBehavior::OnStateEnter() {
    SendCommand(SetStopMoveCommand(false));
}

}  // namespace torvane
