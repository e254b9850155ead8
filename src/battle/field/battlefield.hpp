#pragma once

#include "battle/skills/hit_areas.hpp"
#include "battle/skills/projectile.hpp"
#include "engine/core/ref_list.hpp"

namespace torvane {

class ObjectPoolManager;

/// What the real battle and the test bench share: the two armies, the projectiles in flight, the search for targets,
/// and the answer to a fighter's blow.
class Battlefield : public GameBehaviour {
public:
    /// Makes the model a unit or a building of that side. Null, with an error and nothing listed, when that fails.
    ThinkingEntity* SetupEntity(engine::SceneObject& model, ThinkingEntity::Attributes data, EntityType entityType,
                                Faction faction);
    void AddPlaceableToList(ThinkingEntity& entity);
    void RemoveEntityFromList(const ThinkingEntity& entity);
    const Army& ArmyOf(Faction faction) const { return faction == Faction::Player ? player : opponent; }

    /// For a unit, the nearest enemy unit within its alarm range, or else the nearest building. For a building, the
    /// first enemy unit within its reach.
    ThinkingEntity* FindCloseTarget(const ThinkingEntity& entity) const;
    /// Takes the first enemy unit within the alarm range, near or not.
    ThinkingEntity* FindCloseTargetWithStep(const ThinkingEntity& entity) const;
    ThinkingEntity* FindCloseBuilding(const ThinkingEntity& self) const;

    void SetCanUpdate(bool update) { canUpdate = update; }

protected:
    void OnStart() override;
    void OnObjectDestroyed() override;

    virtual void OnEntityDealtDamage(engine::Ref<ThinkingEntity> entity);
    virtual void OnUnitDead(ThinkingEntity& /*unit*/) {}
    /// After its last hit.
    virtual void Retire(Projectile& projectile) { projectile.Recycle(); }

    static void TickAll(const EntityList& entities);
    void DealProjectile();
    /// Takes those that are in flight out of the air, without a hit.
    void ReturnProjectiles();
    void StopAnswering(ThinkingEntity& entity);
    /// Nothing ticks any more. Blows that are under way still land.
    void EndBattle();

    Army player;
    Army opponent;
    bool canUpdate = false;
    bool ended = false;

private:
    const Army& EnemiesOf(Faction faction) const { return faction == Faction::Player ? opponent : player; }
    EntityList* ListFor(const ThinkingEntity& entity);
    ThinkingEntity* FallBackOnBuilding(const ThinkingEntity& entity) const;
    void OnPlaceableDead(engine::Ref<ThinkingEntity> entity);
    void AddProjectileList(engine::Ref<ProjectileThrow> projectile) { projectiles.Add(*projectile); }
    void AddProjectileEffect(engine::Ref<ProjectileEffect> effect) { projectilesEffects.Add(*effect); }
    void DealProjectileAttack(const Projectile& projectile);

    engine::RefList<ProjectileThrow> projectiles;
    engine::RefList<ProjectileEffect> projectilesEffects;
    engine::Ref<ObjectPoolManager> pool;
};

}  // namespace torvane
