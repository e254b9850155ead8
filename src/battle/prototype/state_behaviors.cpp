/*
 * Turns an animator's state changes into commands on the hero's flags. The base class subscribes
 * once, when the object is created, and passes on only the events that name its own `state`.
 */
#include "battle/prototype/state_behaviors.hpp"

#include "engine/motion/animator.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<AttackBehavior, IdleBehavior> registration;

}  // namespace

void StateBehaviorBase::OnObjectCreated() {
    auto& animator = Owner().Require<engine::Animator>();
    // A disabled behaviour stays subscribed, so each event has to check for it.
    animator.stateEntered.Add(*this, [this](std::string_view name) {
        if (Enabled() && name == state) OnStateEnter();
    });
    animator.stateLeft.Add(*this, [this](std::string_view name) {
        if (Enabled() && name == state) OnStateExit();
    });
}

void StateBehaviorBase::OnEnabled() {
    // `exchange` returns the old value, so only the first enabling gets through. The commands made
    // there must exist before OnStateEnter dereferences them.
    if (!std::exchange(_enabled, true)) OnFirstEnabled();
}

void AttackBehavior::OnFirstEnabled() {
    attackOff.emplace(false);
    stopMove.emplace(true);
}

void AttackBehavior::OnStateEnter() {
    SendCommand(*attackOff);
    SendCommand(*stopMove);
}

void IdleBehavior::OnStateEnter() {
    SendCommand(*moveAgain);
}

}  // namespace torvane
