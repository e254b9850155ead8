#pragma once

#include "battle/field/battle_events.hpp"
#include "battle/skills/hit_areas.hpp"
#include "battle/skills/projectile.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/graphics/mesh_renderer.hpp"
#include "ui/overlays/follow_commands.hpp"

namespace torvane {

class ObjectPoolManager;
class SpawnSystem;

/// The two lists of one side.
struct Army {
    const EntityList& units;
    const EntityList& buildings;
};

/// What the real battle and the test bench share: the two armies, the projectiles in flight, the search for targets,
/// and the answer to a fighter's blow.
class Battlefield : public GameBehaviour {
public:
    /// Where a role may be placed, by its `setZone`.
    enum SetZone { BothZones, BottomZone, TopZone };

    static void Describe(engine::Fields<Battlefield>& fields);

    /// Makes the model a unit or a building of that side. Null, with an error and nothing listed, when that fails.
    ThinkingEntity* SetupEntity(engine::SceneObject& model, ThinkingEntity::Attributes data, EntityType entityType,
                                Faction faction);
    void AddPlaceableToList(ThinkingEntity& entity);
    void RemoveEntityFromList(const ThinkingEntity& entity);
    Army ArmyOf(Faction faction) const {
        return faction == Faction::Player ? Army{_playerUnits, _playerBuilding}
                                          : Army{_opponentUnits, _opponentBuilding};
    }

    /// For a unit, the nearest enemy unit within its alarm range, or else the nearest building. For a building, the
    /// first enemy unit within its reach.
    ThinkingEntity* FindCloseTarget(const ThinkingEntity& entity) const;
    /// Takes the first enemy unit within the alarm range, near or not.
    ThinkingEntity* FindCloseTargetWithStep(const ThinkingEntity& entity) const;
    ThinkingEntity* FindCloseBuilding(const ThinkingEntity& self) const;

    void SetCanUpdate(bool update) { _canUpdate = update; }

    /// Whether the object is one of the player's zones that the role may stand in.
    bool CheckArea(const engine::SceneObject& hitObj, int setZoneS) const;
    /// The spawn cells, as debug lines.
    void DrawSelected() const;

protected:
    void OnStart() override;
    void OnObjectDestroyed() override;

    virtual void OnEntityDealtDamage(engine::Ref<ThinkingEntity> entity);
    /// Lets the fallen go: a building ends the battle, a unit leaves its list.
    virtual void OnPlaceableDead(engine::Ref<ThinkingEntity> entity);
    virtual void OnUnitDead(ThinkingEntity& /*unit*/) {}
    /// After its last hit.
    virtual void Retire(Projectile& projectile) { projectile.Recycle(); }

    static void TickAll(const EntityList& entities);
    void DealProjectile();
    /// Takes those that are in flight out of the air, without a hit.
    void ReturnProjectiles();
    void StopAnswering(ThinkingEntity& entity);

    /// An enemy of the waves, on its spawn cell.
    void GenerateOpponent(const GenerateOpponentEvent& event);
    /// Faces the other side. Null when the role has no model.
    engine::SceneObject* PlaceModel(const CharacterFullAttribute& role, engine::Vec3 position, Faction faction);

    /// The parent of every model.
    engine::Ref<engine::SceneObject> spawnPoint;
    /// Flat quads with colliders, each with a material of its own.
    engine::Ref<engine::MeshRenderer> opponentArea;
    engine::Ref<engine::MeshRenderer> playerAreaTop;
    engine::Ref<engine::MeshRenderer> playerAreaBottom;
    engine::Vec3 playerCastlePos{0, 0.05f, -20.5f};
    engine::Vec3 opponentCastlePos{0, 0.05000019f, 17.64f};

    engine::Ref<SpawnSystem> _spawnSystem;
    /// Row by row, from the enemy castle's side.
    std::vector<engine::Vec3> _mapCell;
    /// The columns and rows of the spawn cells, as x and z.
    engine::Vec3 mapSize{0};
    /// Sent again at every release of a card.
    DeactivateFollowUIChCommand _deactivateFollowUIChCommand;

    EntityList _playerUnits;
    EntityList _opponentUnits;
    EntityList _playerBuilding;
    EntityList _opponentBuilding;
    /// Nothing ticks once the battle is over; blows that are under way still land.
    bool _canUpdate = false;

private:
    Army EnemiesOf(Faction faction) const {
        return ArmyOf(faction == Faction::Player ? Faction::Opponent : Faction::Player);
    }
    EntityList* ListFor(const ThinkingEntity& entity);
    ThinkingEntity* FallBackOnBuilding(const ThinkingEntity& entity) const;
    void AddProjectileList(engine::Ref<ProjectileThrow> projectile) { _projectiles.Add(*projectile); }
    void AddProjectileEffect(engine::Ref<ProjectileEffect> effect) { _projectilesEffects.Add(*effect); }
    void DealProjectileAttack(const Projectile& projectile);

    engine::RefList<ProjectileThrow> _projectiles;
    engine::RefList<ProjectileEffect> _projectilesEffects;
    engine::Ref<ObjectPoolManager> pool;
};

}  // namespace torvane
