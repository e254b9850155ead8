#pragma once

#include <optional>

#include "battle/entities/states.hpp"
#include "battle/entities/thinking_entity.hpp"

namespace torvane {

/// A fighter that stands, and attacks what comes within its reach. The castles are the only ones.
class BuildingEntity final : public ThinkingEntity {
public:
    void Init(const Attributes& data, Faction newFaction) override;
    void Tick() override;
    void EntityChangeState(States newState) override { StateMachineController->ChangeState(newState); }
    void TrySetTarget(ThinkingEntity& newTarget) override { SetTarget(&newTarget); }
    /// It strikes as every fighter does.
    void DealBlow() override { ThinkingEntity::DealBlow(); }
    void Die() override;

    void InitStateMachine();

private:
    /// Made anew by each set-up.
    std::optional<StateMachine<BuildingEntity>> StateMachineController;
};

}  // namespace torvane
