#pragma once

#include "battle/field/battlefield.hpp"

namespace torvane {

/// A reduced battlefield for trying out roles: hand-placed models fight without waves, cards or a curtain. The
/// opponent's units are only targets, and are never ticked. Nothing sends it enemies, and it builds no spawn cells.
class BattleTest final : public Battlefield {
public:
    static void Describe(engine::Fields<BattleTest>& fields);

    void OnProjectileFired(const ThinkingEntity& entity) const { Log("Projectile " + entity.Owner().Name()); }

    /// The bench places no cards, so it tints no zones and holds no dragged model.
    void SetPlayerAreaColor(int /*areaID*/) {}
    void SetAreaColor(engine::Material& /*material*/, engine::Color /*color*/, float /*alpha*/) {}
    void HideDragObj() {}

private:
    void OnStart() override;
    void OnUpdate() override;
    /// Throws for a state that has no skill, where the real battle lets the blow go.
    void OnEntityDealtDamage(engine::Ref<ThinkingEntity> entity) override;
    /// Also forgets how the fallen one looked for targets.
    void OnPlaceableDead(engine::Ref<ThinkingEntity> entity) override;
    void Retire(Projectile& projectile) override;

    std::vector<ThinkingEntity::Attributes> PrepareRoles();

    std::vector<engine::Ref<engine::SceneObject>> playerObjs;
    std::vector<engine::Ref<engine::SceneObject>> opponentObjs;
    std::vector<int> unlockedRoles{101, 102, 103, 104};
    /// Each model gets one of these at random.
    std::vector<int> fightingRoles{101, 102, 103};
};

/// Places a battle map under its object, shortly after the start.
class LoadLightMapping final : public engine::Component {
    void OnStart() override;
};

}  // namespace torvane
