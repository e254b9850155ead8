/*
 * Drives a walking fighter through a state machine: set-up builds the machine and enters the first
 * state, and each tick lets the current state act before the buffs are applied. Movement goes
 * through the navigation agent, whose speed and stopped flag are rewritten as the unit seeks or
 * halts. Ticking, moving and dying need a set-up that succeeded, because the agent and the machine
 * are made there.
 */
#include "battle/entities/unit_entity.hpp"

#include "battle/field/battle_controller.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/destruction.hpp"
#include "game/common/gg.hpp"

namespace torvane {
namespace {

constexpr float DeathWhisperLinger = 0.1f;

const engine::RegisterComponents<UnitEntity> registration;

}  // namespace

void UnitEntity::Init(const Attributes& data, Faction newFaction) {
    ThinkingEntity::Init(data, newFaction);
    // A set-up that failed has put the object away; a machine would start on what it lacks.
    if (!Owner().ActiveSelf()) return;
    entityType = EntityType::Unit;
    // The set-up of the components has already been marked, so the agent is found or added by whether it is there.
    agent = Owner().GetOrAddComponent<engine::NavAgent>();
    agent->SetEnabled(true);
    // The machine has to exist before `StartState`, which sends the first state change through it.
    InitStateMachine();
    StartState();
    componentInitiated = true;
}

// Where `LengthOf` gives nothing, the value held so far stays, which is 0 on a fresh entity.
void UnitEntity::OnBeforeApplyAnimation(const Clips& clips) {
    ThinkingEntity::OnBeforeApplyAnimation(clips);
    appearTime = LengthOf(clips, GG::AnimationName::Appear).value_or(appearTime);
    warCryTime = LengthOf(clips, GG::AnimationName::AtkWarCry).value_or(warCryTime);
    deathWhisperTime = LengthOf(clips, GG::AnimationName::AtkDeathWhisper).value_or(deathWhisperTime);
}

void UnitEntity::Tick() {
    StateMachineController->Update();
    // Copied after the update, so that a change made by the running state shows in this same tick
    // and the buffs already see it.
    state = StateMachineController->CurrentStateType();
    ThinkingEntity::Tick();
}

void UnitEntity::TrySetTarget(ThinkingEntity& newTarget) {
    if (!Target() || (Target()->entityType == EntityType::Building && newTarget.entityType == EntityType::Unit)) {
        SetTarget(&newTarget);
    }
}

void UnitEntity::Seek() {
    if (!agent->IsOnNavMesh()) return;
    agent->stoppingDistance = attackDistance;
    ApplySpeed();
    agent->SetDestination(Target()->Position());
    agent->stopped = false;
}

void UnitEntity::Seeking() {
    if (!agent->IsOnNavMesh()) return;
    ApplySpeed();
    // Capped at 1: a walk at 0.4 passes 0.4, and one at 3.5 passes 1.
    GetAnimator().SetFloat(BattleController::SpeedID, std::min(glm::length(agent->Velocity()), 1.0f));
    agent->SetDestination(Target()->Position());
}

void UnitEntity::SpeedZero() {
    agent->speed = 0;
    agent->SetVelocity(engine::Vec3(0));
    agent->stopped = true;
    GetAnimator().SetFloat(BattleController::SpeedID, 0);
}

// A ratio of 50 and a distance of 2 give 50 * 2 * 0.01 = 1 to slide. A role whose ratio is 0 isn't
// moved, and keeps its state.
void UnitEntity::EnterRepelState(float backDis, engine::Vec3 atkPos) {
    if (state == States::Repel) return;
    moveBackDis = characterAttribute->hitBackRatio * backDis * Percent;
    if (moveBackDis <= 0) return;
    moveBackSpeed = FirstRepelStep;
    moveBackDir = engine::Normalized(Position() - atkPos);
    EntityChangeState(States::Repel);
}

// Nothing clamps the result, so it drops below zero once the entrance has run out.
float UnitEntity::AppearRecorder() {
    return appearTime -= engine::Time::DeltaTime();
}

void UnitEntity::Die() {
    OnDie.Send(*this);
    agent->SetEnabled(false);
    // Written by hand, because the battlefield's answer to `OnDie` takes the unit off the ticked
    // list and no tick would copy it. `SkillOfState` needs it to pick the death whisper's skill.
    state = States::Dead;
    if (HasDeathWhisper()) {
        TriggerAnimator(BattleController::DeathWhisperID);
        // The object outlives the clip by a little, so that the clip's damage event still finds
        // it: a clip of 1.2 is given 1.3.
        engine::Destroy(Owner(), deathWhisperTime + DeathWhisperLinger);
        Log("DeathWhisper", &Owner());
    } else {
        TriggerAnimator(BattleController::DeadID);
        engine::Destroy(Owner(), deadTime);
    }
    SearchTargetFunc = nullptr;
    EntityChangeState(States::Dead);
    EntityBuff->ClearBuff();
    // Last, since the change to `Dead` above still goes through the machine.
    StateMachineController->Clear();
}

void UnitEntity::InitStateMachine() {
    StateMachineController.emplace(*this, StateMachine<UnitEntity>::StateUnitDic());
}

}  // namespace torvane
