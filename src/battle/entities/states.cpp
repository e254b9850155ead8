/*
 * Defines what units and buildings do in each state, and builds the tables of conditions that move
 * them on. In a tick the machine first tests the conditions of the present state, then runs
 * `Update` of the state it ends up in, which may itself change the state. The state objects are
 * shared, so timers and knock-back values are kept in the entity. Appearing, war cry, faint and
 * knock-back have no conditions and end from their own `Update`.
 */
#include "battle/entities/states.hpp"

#include "battle/entities/battle_animation.hpp"
#include "battle/entities/building_entity.hpp"
#include "battle/entities/unit_entity.hpp"
#include "battle/field/battle_controller.hpp"
#include "engine/core/clock.hpp"

namespace torvane {
namespace {

using namespace BattleAnimation;

/// Turning and knock-back go by the tick, not by the second.
constexpr float AimedWithinDegrees = 5;
// The part of the remaining angle that is turned in one tick: a standing target 50 degrees off is
// 40 off after one tick and 32 after two.
constexpr float TurnShare = 0.2f;
constexpr float RepelDecay = 0.95f;
constexpr float SlowestRepelStep = 0.04f;

using Is = StateChangeCondition;

bool HasLivingTargetInReach(const ThinkingEntity& entity) {
    // The order matters: the range test reads the target's position, so a null target must be
    // ruled out first.
    return ThinkingEntity::HasTarget(entity) && Is::TargetInATKRange_Func(entity);
}

bool HasNoLivingTargetInReach(const ThinkingEntity& entity) {
    // The exact opposite of the test above, so a building's idle and attacking conditions cannot
    // both hold for the same situation and send it back and forth.
    return !ThinkingEntity::HasTarget(entity) || Is::TargetOutATKRange_Func(entity);
}

/// Only once its blow has been struck.
bool MustFollowTarget(const ThinkingEntity& entity) {
    // Reads the target without a null test, so in a condition list it has to stand behind the one
    // for a lost target.
    return Is::TargetOutATKRange_Func(entity) &&
           !Is::IsTargetAniState_Func(entity, BattleController::AttackStateName, BodyLayer);
}

void CountDownToIdle(ThinkingEntity& entity, float& seconds) {
    // `seconds` is a field of the entity, so the count survives between ticks though the state
    // holds nothing. A time of 0 or less ends in the first tick.
    seconds -= engine::Time::DeltaTime();
    if (seconds <= 0) entity.EntityChangeState(States::Idle);
}

template <class T>
class IdleState final : public AbstructState<T> {
    void OnExist(T&) const override {}
    void OnEnter(T& entity) const override {
        entity.SetTarget(nullptr);
        entity.GetAnimator().Play(BattleController::IdleStateName, BodyLayer);
    }

    // The conditions were tested before this search, so a target found here can cause a change in
    // the next tick at the earliest.
    void Update(T& entity) const override { entity.SearchTarget(); }
};

template <class T>
class AttackState final : public AbstructState<T> {
    void OnExist(T&) const override {}
    void OnEnter(T& entity) const override { entity.StartAttack(); }

    void Update(T& entity) const override {
        engine::Transform& transform = entity.GetTransform();
        // `Target()` is not null here, because the machine has just tested the conditions, and
        // both tables leave this state when there is no target.
        const engine::Vec3 toTarget = entity.GroundOffsetTo(*entity.Target());
        if (engine::AngleBetween(transform.Forward(), toTarget) > AimedWithinDegrees) {
            transform.SetRotation(glm::slerp(transform.Rotation(), engine::LookRotation(toTarget), TurnShare));
        }
        // With a last blow at 10 and an interval of 1.5, the next comes at 11.5 at the earliest,
        // and later if the attack animation is still playing. It does not wait for the turn to
        // finish.
        const bool rested = engine::Time::Now() >= entity.lastBlowTime + entity.AttackFrequency();
        if (rested && !T::CheckAniState(entity, BattleController::AttackStateName, BodyLayer)) entity.DealBlow();
    }
};

template <class T>
class FaintState final : public AbstructState<T> {
    void OnExist(T&) const override {}
    void OnEnter(T& entity) const override {
        entity.SpeedZero();
        entity.TriggerAnimator(BattleController::FaintID);
    }

    // `EnterFaintState` sets `faintTime` before it changes the state, so the count starts from the
    // full time.
    void Update(T& entity) const override { CountDownToIdle(entity, entity.faintTime); }
};

// Does nothing, since `Die` does the work, but the table needs the entry: `ChangeState` throws for
// a state that it does not find.
template <class T>
class DeadState final : public AbstructState<T> {
    void OnExist(T&) const override {}
    void OnEnter(T&) const override {}
    void Update(T&) const override {}
};

class AppearState final : public AbstructState<UnitEntity> {
    void OnExist(UnitEntity&) const override {}
    void OnEnter(UnitEntity& unit) const override {
        unit.GenerateAppearEffect();
        unit.TriggerAnimator(BattleController::AppearID);
    }

    void Update(UnitEntity& unit) const override {
        if (unit.AppearRecorder() <= 0) unit.EntityChangeState(States::Idle);
    }
};

class WarCryState final : public AbstructState<UnitEntity> {
    void OnExist(UnitEntity&) const override {}
    void OnEnter(UnitEntity& unit) const override { unit.TriggerAnimator(BattleController::WarCryID); }
    void Update(UnitEntity& unit) const override { CountDownToIdle(unit, unit.warCryTime); }
};

class CloseState final : public AbstructState<UnitEntity> {
    void OnExist(UnitEntity&) const override {}
    void OnEnter(UnitEntity& unit) const override { unit.Seek(); }

    void Update(UnitEntity& unit) const override {
        unit.Seeking();
        unit.SearchTarget();
    }
};

class RepelState final : public AbstructState<UnitEntity> {
    void OnExist(UnitEntity&) const override {}
    void OnEnter(UnitEntity& unit) const override {
        unit.SpeedZero();
        // A distance of 0 is logged but not refused: the first `Update` still makes one step and
        // then goes to idle.
        if (unit.moveBackDis <= 0) unit.LogError("进入击退状态 距离为0 检查  ", &unit.Owner());
    }

    void Update(UnitEntity& unit) const override {
        unit.ForceMove(unit.moveBackDir * unit.moveBackSpeed);
        // The floor keeps the distance shrinking by at least 0.04 a tick, so the state ends. From
        // distance 1 and speed 0.5, the first tick leaves 0.525 and 0.475, the second about 0.074
        // and 0.451, and the third goes to idle.
        unit.moveBackSpeed = std::max(unit.moveBackSpeed * RepelDecay, SlowestRepelStep);
        unit.moveBackDis -= unit.moveBackSpeed;
        if (unit.moveBackDis <= 0) unit.EntityChangeState(States::Idle);
    }
};

template <class T>
StateTable<T> CommonStates() {
    StateTable<T> table;
    table[States::Idle] = std::make_unique<IdleState<T>>();
    table[States::Attacking] = std::make_unique<AttackState<T>>();
    table[States::Faint] = std::make_unique<FaintState<T>>();
    table[States::Dead] = std::make_unique<DeadState<T>>();
    return table;
}

}  // namespace

bool StateChangeCondition::TagretIsCastle_Func(const ThinkingEntity& entity) {
    return ThinkingEntity::TargetIsCastle(entity);
}

bool StateChangeCondition::HasTarget_Func(const ThinkingEntity& entity) {
    return !ThinkingEntity::LostTarget(entity);
}

bool StateChangeCondition::HasNoTarget_Func(const ThinkingEntity& entity) {
    return ThinkingEntity::LostTarget(entity);
}

// This test and the three after it need a target, as they read its position without a null test.
bool StateChangeCondition::TargetInRange_Func(const ThinkingEntity& entity) {
    return ThinkingEntity::IsTargetInRange(entity).inRange;
}

bool StateChangeCondition::TargetOutRange_Func(const ThinkingEntity& entity) {
    return !TargetInRange_Func(entity);
}

bool StateChangeCondition::TargetInATKRange_Func(const ThinkingEntity& entity) {
    return ThinkingEntity::IsTargetInAtkRange(entity);
}

bool StateChangeCondition::TargetOutATKRange_Func(const ThinkingEntity& entity) {
    return !TargetInATKRange_Func(entity);
}

bool StateChangeCondition::IsTargetAniState_Func(const ThinkingEntity& entity, std::string_view stateName, int layer) {
    return ThinkingEntity::CheckAniState(entity, stateName, layer);
}

template <class T>
const StateTable<UnitEntity>& StateMachine<T>::StateUnitDic() {
    // Built once, on the first call. Machines keep a reference to the table and pointers to its
    // states, so it must stay unchanged afterwards.
    static const auto shared = [] {
        auto table = CommonStates<UnitEntity>();
        table[States::Appear] = std::make_unique<AppearState>();
        table[States::WarCry] = std::make_unique<WarCryState>();
        table[States::Closing] = std::make_unique<CloseState>();
        table[States::Repel] = std::make_unique<RepelState>();

        const StateChangeCondition targetLost{States::Idle, Is::HasNoTarget_Func, 10};
        // A unit goes by way of closing even if its target is already in reach: one tick takes it
        // there, the next to attacking.
        table[States::Idle]->AddConditions({{States::Closing, Is::HasTarget_Func, 10}});
        // The lost target comes first in both lists, as the range tests need a target. It also
        // sends a unit whose target died within reach to idle instead of into an attack.
        table[States::Closing]->AddConditions({targetLost, {States::Attacking, Is::TargetInATKRange_Func, 1}});
        table[States::Attacking]->AddConditions({targetLost, {States::Closing, MustFollowTarget, 1}});
        return table;
    }();
    return shared;
}

template <class T>
const StateTable<BuildingEntity>& StateMachine<T>::StateBuildDic() {
    static const auto shared = [] {
        auto table = CommonStates<BuildingEntity>();
        table[States::Idle]->AddConditions({{States::Attacking, HasLivingTargetInReach, 1}});
        table[States::Attacking]->AddConditions({{States::Idle, HasNoLivingTargetInReach, 10}});
        return table;
    }();
    return shared;
}

// The header declares these as extern, so other files that use the tables link against the
// instantiations made here.
template const StateTable<UnitEntity>& StateMachine<UnitEntity>::StateUnitDic();
template const StateTable<BuildingEntity>& StateMachine<UnitEntity>::StateBuildDic();
template const StateTable<UnitEntity>& StateMachine<BuildingEntity>::StateUnitDic();
template const StateTable<BuildingEntity>& StateMachine<BuildingEntity>::StateBuildDic();

}  // namespace torvane
