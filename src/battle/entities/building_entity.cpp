#include "battle/entities/building_entity.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<BuildingEntity> registration;

}  // namespace

bool BuildingEntity::Init(const Attributes& data, Faction newFaction) {
    if (!ThinkingEntity::Init(data, newFaction)) return false;
    entityType = EntityType::Building;
    EntityChangeState(States::Idle);
    return true;
}

void BuildingEntity::Tick() {
    machine.Update();
    state = machine.CurrentStateType();
    ThinkingEntity::Tick();
}

void BuildingEntity::Die() {
    ThinkingEntity::Die();
    machine.Clear();
}

}  // namespace torvane
