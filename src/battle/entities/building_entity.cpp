#include "battle/entities/building_entity.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<BuildingEntity> registration;

}  // namespace

bool BuildingEntity::Init(const Attributes& data, Faction newFaction) {
    if (!ThinkingEntity::Init(data, newFaction)) return false;
    entityType = EntityType::Building;
    InitStateMachine();
    EntityChangeState(States::Idle);
    componentInitiated = true;
    return true;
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
    StateMachineController.emplace(*this, StateBuildDic());
}

}  // namespace torvane
