#include "battle/entities/building_entity.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<BuildingEntity> registration;

}  // namespace

void BuildingEntity::Init(const Attributes& data, Faction newFaction) {
    ThinkingEntity::Init(data, newFaction);
    // A set-up that failed has put the object away; a machine would start on what it lacks.
    if (!Owner().ActiveSelf()) return;
    entityType = EntityType::Building;
    InitStateMachine();
    EntityChangeState(States::Idle);
    componentInitiated = true;
}

void BuildingEntity::Tick() {
    StateMachineController->Update();
    state = StateMachineController->CurrentStateType();
    ThinkingEntity::Tick();
}

void BuildingEntity::Die() {
    ThinkingEntity::Die();
    StateMachineController->Clear();
}

void BuildingEntity::InitStateMachine() {
    StateMachineController.emplace(*this, StateMachine<BuildingEntity>::StateBuildDic());
}

}  // namespace torvane
