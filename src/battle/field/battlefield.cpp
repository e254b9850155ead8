/*
 * Keeps both sides' units and buildings in four lists and settles what happens between them:
 * placing models, choosing targets, moving projectiles, and turning a clip's damage event into an
 * attack. `SetupEntity` is the way in, where an entity is initialised, connected to this object
 * and listed; `OnPlaceableDead` is the way out, where it is taken off again and a fallen building
 * ends the battle. Targets and the candidates for a hit are read from the lists of the opposing
 * faction, so an entity that isn't listed is neither found nor offered to an attack.
 */
#include "battle/field/battlefield.hpp"

#include "battle/entities/building_entity.hpp"
#include "battle/entities/unit_entity.hpp"
#include "battle/field/battle_system.hpp"
#include "battle/field/spawn_system.hpp"
#include "battle/skills/skill_system.hpp"
#include "engine/spatial/debug_lines.hpp"
#include "framework/core/timer_system.hpp"
#include "game/roles/character_model.hpp"
#include "ui/core/object_pool_manager.hpp"

namespace torvane {
namespace {

using engine::Ref;

/// From a castle's fall to the settlement.
constexpr float SettlementDelay = 1.5f;

/// The first of those with the least distance. An entity for which there is none doesn't count.
template <class Measure>
ThinkingEntity* Nearest(const EntityList& entities, Measure distanceOf) {
    ThinkingEntity* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const auto& entity : entities) {
        const std::optional<float> distance = distanceOf(*entity);
        // On a tie the earlier one stays: of the distances 9, 4 and 4, the second entity is
        // chosen.
        if (!distance || *distance >= least) continue;
        least = *distance;
        nearest = entity.Get();
    }
    return nearest;
}

// Goes by the order of the list, not by distance, and stops at the first match. The dead are
// passed over before the predicate is asked.
template <class Predicate>
ThinkingEntity* FirstLiving(const EntityList& entities, Predicate holds) {
    const auto found = std::ranges::find_if(
        entities, [&](const auto& entity) { return entity->state != States::Dead && holds(*entity); });
    return found == entities.end() ? nullptr : found->Get();
}

// The skill follows from the state at the moment of the clip's event. An event that arrives in
// another state, such as `Repel`, finds no skill and so deals nothing.
RowPtr<SkillTemplate> SkillOfState(const ThinkingEntity& entity) {
    switch (entity.state) {
        case States::Attacking: return entity.skillData;
        case States::WarCry: return FindRow<SkillTemplate>(entity.characterAttribute->warCry);
        case States::Dead: return FindRow<SkillTemplate>(entity.characterAttribute->deathWhisper);
        default: return nullptr;
    }
}

}  // namespace

void Battlefield::Describe(engine::Fields<Battlefield>& fields) {
    fields.Add("spawnPoint", &Battlefield::spawnPoint).Add("opponentArea", &Battlefield::opponentArea);
    fields.Add("playerAreaTop", &Battlefield::playerAreaTop).Add("playerAreaBottom", &Battlefield::playerAreaBottom);
    fields.Add("playerCastlePos", &Battlefield::playerCastlePos);
    fields.Add("opponentCastlePos", &Battlefield::opponentCastlePos);
}

void Battlefield::OnStart() {
    pool = ObjectPoolManager::Instance();
    _spawnSystem = GetSystem<SpawnSystem>();
    RegisterEvent<Ref<ProjectileThrow>>({this, &Battlefield::AddProjectileList}).UnRegisterWhenObjectDestroyed(*this);
    RegisterEvent<Ref<ProjectileEffect>>({this, &Battlefield::AddProjectileEffect})
        .UnRegisterWhenObjectDestroyed(*this);
}

// The early return covers an object destroyed before `OnStart` has set `pool`, and a pool manager
// that has already gone.
void Battlefield::OnObjectDestroyed() {
    // Effects belong to the pool, and would otherwise be seen on the map that comes next.
    if (!pool || !ObjectPoolManager::Instance()) return;
    ReturnProjectiles();
    pool->ReleasePendingNow();
}

// Gives null, with the model hidden and nothing connected or listed, when the type is neither unit
// nor building or when `Init` fails.
ThinkingEntity* Battlefield::SetupEntity(engine::SceneObject& model, ThinkingEntity::Attributes data,
                                         EntityType entityType, Faction faction) {
    ThinkingEntity* entity = nullptr;
    if (entityType == EntityType::Unit) entity = &model.GetOrAddComponent<UnitEntity>();
    if (entityType == EntityType::Building) entity = &model.GetOrAddComponent<BuildingEntity>();

    bool ready = false;
    // A set-up that fails puts the object away.
    if (entity)
        engine::Guarded([&] {
            entity->Init(data, faction);
            // Reached only if `Init` returns normally; an exception leaves `ready` false.
            ready = model.ActiveSelf();
        });
    if (!ready) {
        LogError(model.Name() + " can't take the field", &model);
        model.SetActive(false);
        return nullptr;
    }

    entity->OnDealDamage.Add({this, &Battlefield::OnEntityDealtDamage});
    // A building looks for units, and so does a unit whose objective is `Both`. Other units go
    // straight for buildings and ignore the enemies they pass.
    const bool seeksUnits = entityType == EntityType::Building || entity->actionObj == AvtionObjective::Both;
    entity->SearchTargetFunc = [field = Ref(this), self = Ref(entity), seeksUnits] {
        return seeksUnits ? field->FindCloseTarget(*self) : field->FindCloseBuilding(*self);
    };
    AddPlaceableToList(*entity);
    entity->OnDie.Add({this, &Battlefield::OnPlaceableDead});
    return entity;
}

// Whatever isn't a unit maps to a building list, so a caller that may meet other kinds has to
// check the kind first, as `RemoveEntityFromList` does. A faction of `None` has no list.
EntityList* Battlefield::ListFor(const ThinkingEntity& entity) {
    if (entity.faction == Faction::None) return nullptr;
    const bool unit = entity.entityType == EntityType::Unit;
    if (entity.faction == Faction::Player) return unit ? &_playerUnits : &_playerBuilding;
    return unit ? &_opponentUnits : &_opponentBuilding;
}

void Battlefield::AddPlaceableToList(ThinkingEntity& entity) {
    EntityList* list = ListFor(entity);
    if (!list) return LogError("Error in adding a Placeable in one of the player/opponent lists");
    list->emplace_back(entity);
}

void Battlefield::RemoveEntityFromList(const ThinkingEntity& entity) {
    // Only units and buildings are ever listed under their kind.
    if (entity.entityType != EntityType::Unit && entity.entityType != EntityType::Building) return;
    if (EntityList* list = ListFor(entity))
        std::erase_if(*list, [&](const auto& listed) { return listed.Get() == &entity; });
}

// A building takes the first living unit within its attack range, or nothing. A unit takes the
// nearest living one within its alarm range: of two noticed at squared distances 25 and 16, the
// second. If it notices none, it heads for a building, however far away.
ThinkingEntity* Battlefield::FindCloseTarget(const ThinkingEntity& entity) const {
    const EntityList& enemies = EnemiesOf(entity.faction).units;
    if (entity.entityType != EntityType::Unit) {
        return FirstLiving(
            enemies, [&](const ThinkingEntity& enemy) { return ThinkingEntity::IsTargetInAtkRange(entity, enemy); });
    }
    ThinkingEntity* nearest = Nearest(enemies, [&](const ThinkingEntity& enemy) {
        if (enemy.state == States::Dead) return std::optional<float>();
        const auto [noticed, squaredDistance] = ThinkingEntity::IsTargetInRange(entity, enemy.GetTransform());
        return noticed ? std::optional(squaredDistance) : std::nullopt;
    });
    return nearest ? nearest : FallBackOnBuilding(entity);
}

// Unlike `FindCloseTarget`, this settles for the first enemy noticed instead of comparing them
// all, and it uses the alarm range for buildings as well.
ThinkingEntity* Battlefield::FindCloseTargetWithStep(const ThinkingEntity& entity) const {
    const auto noticed = [&](const ThinkingEntity& enemy) {
        return ThinkingEntity::IsTargetInRange(entity, enemy.GetTransform()).inRange;
    };
    ThinkingEntity* first = FirstLiving(EnemiesOf(entity.faction).units, noticed);
    return first || entity.entityType != EntityType::Unit ? first : FallBackOnBuilding(entity);
}

// Has no range limit and no check for death, since `OnPlaceableDead` takes a fallen building off
// the list. Squared distances are enough for a comparison; they include height, whereas the range
// tests measure along the ground.
ThinkingEntity* Battlefield::FindCloseBuilding(const ThinkingEntity& self) const {
    return Nearest(EnemiesOf(self.faction).buildings, [&](const ThinkingEntity& building) {
        const engine::Vec3 offset = building.Position() - self.Position();
        return glm::dot(offset, offset);
    });
}

ThinkingEntity* Battlefield::FallBackOnBuilding(const ThinkingEntity& entity) const {
    ThinkingEntity* building = FindCloseBuilding(entity);
    // A standing enemy castle is on the list, so finding no building at all is reported as an
    // error.
    if (!building) LogError("怎么能一个敌人都搜索不到呢！！！", &entity.Owner());
    return building;
}

void Battlefield::TickAll(const EntityList& entities) {
    // Ticks leave the lists alone: damage comes from clips and projectiles.
    for (const auto& entity : entities) entity->Tick();
}

void Battlefield::DealProjectile() {
    _projectiles.ForEach([&](ProjectileThrow& thrown) {
        // `Move` gives the progress of the flight; below 1 the projectile is still on its way.
        if (thrown.Move() < 1) return;
        // A projectile with an effect doesn't strike by itself on arrival: the skill system makes
        // the effect from its skill, damage, place and faction.
        if (thrown.HasEffect()) {
            const engine::Transform& place = thrown.GetTransform();
            GetSystem<SkillSystem>()->GenerateDamageEffect(thrown.skillData, thrown.damage, place.Position(),
                                                           place.Forward(), thrown.faction);
        } else {
            DealProjectileAttack(thrown);
        }
        // Removal happens while the list is being walked, so `ForEach` has to allow for the
        // current element going. It comes before `Retire`, so that the list doesn't hold a retired
        // projectile.
        _projectiles.Remove(thrown);
        Retire(thrown);
    });
    _projectilesEffects.ForEach([&](ProjectileEffect& effect) {
        if (!effect.Trigger()) return;
        DealProjectileAttack(effect);
        // Asked only after a strike, so an effect may strike several times and stays listed until
        // the strike that finds it over.
        if (!effect.IsOver()) return;
        _projectilesEffects.Remove(effect);
        Retire(effect);
    });
}

// Works from the projectile's own faction, skill and damage, so the blow lands even if the one who
// threw it has died meanwhile.
void Battlefield::DealProjectileAttack(const Projectile& projectile) {
    const Army enemies = EnemiesOf(projectile.faction);
    GetSystem<SkillSystem>()->AttackUseProjectile(projectile.GetTransform(), *projectile.skillData, projectile.damage,
                                                  enemies.units, enemies.buildings);
}

// Empties both lists without a last strike, for the end of the scene.
void Battlefield::ReturnProjectiles() {
    const auto empty = [](auto& list) {
        list.ForEach([&](auto& projectile) {
            list.Remove(projectile);
            projectile.Recycle();
        });
    };
    empty(_projectiles);
    empty(_projectilesEffects);
}

void Battlefield::OnEntityDealtDamage(Ref<ThinkingEntity> entity) {
    if (const auto skill = SkillOfState(*entity)) {
        const Army enemies = EnemiesOf(entity->faction);
        GetSystem<SkillSystem>()->AttackUseSkill(*entity, skill, enemies.units, enemies.buildings);
    }
}

void Battlefield::StopAnswering(ThinkingEntity& entity) {
    // The listener is named by the same pair of object and method as in `SetupEntity`. The method
    // is virtual, so a derived class's override is what the connection calls.
    entity.OnDealDamage.Remove({this, &Battlefield::OnEntityDealtDamage});
}

void Battlefield::OnPlaceableDead(Ref<ThinkingEntity> entity) {
    entity->OnDie.Remove({this, &Battlefield::OnPlaceableDead});
    Log(fmt::format("OnDie {}  ", entity->Owner().Name()));
    // Has to come before `OnUnitDead`, whose test for a defeat looks at whether the player's list
    // is empty.
    RemoveEntityFromList(*entity);
    if (entity->entityType == EntityType::Unit) return OnUnitDead(*entity);
    if (entity->entityType != EntityType::Building) return;

    StopAnswering(*entity);
    // The fall of a building stops the updates at once, while the settlement follows after the
    // delay. The side that lost the building loses the battle.
    _canUpdate = false;
    // Not tied to this scene: a win counts even when the player leaves before it is shown.
    const bool won = entity->faction == Faction::Opponent;
    GetSystem<Velmora::TimerSystem>()->AddDelayTask(SettlementDelay, [won] {
        BattleOverCommand command(won);
        Torvane::Interface().SendCommand(command);
    });
}

void Battlefield::GenerateOpponent(const GenerateOpponentEvent& event) {
    if (event.SpawnPoint < 1 || _mapCell.empty())
        return LogError(fmt::format("There is no spawn point {}", event.SpawnPoint));
    // Spawn points count from 1 and are held to the last cell: with 60 cells, 1 gives index 0, and
    // both 60 and 75 give index 59.
    const engine::Vec3 cell = _mapCell[std::min(static_cast<std::size_t>(event.SpawnPoint), _mapCell.size()) - 1];
    const auto enemy = CharacterModel::ConstructFullAttributeWithLevel(event.Id, event.Level, event.StarLv);
    // Only the cell's x and z are used; the enemy is placed at height 0.
    if (engine::SceneObject* model = enemy ? PlaceModel(*enemy, {cell.x, 0, cell.z}, Faction::Opponent) : nullptr) {
        SetupEntity(*model, enemy, event.Type, Faction::Opponent);
    }
}

engine::SceneObject* Battlefield::PlaceModel(const CharacterFullAttribute& role, engine::Vec3 position,
                                             Faction faction) {
    engine::SceneObject* model = _spawnSystem->GenerateEntity(role, spawnPoint.Get());
    if (!model) return nullptr;
    model->GetTransform().SetPosition(position);
    // Turned half round about the vertical axis, so that opponents face the other way from the
    // player's models.
    if (faction == Faction::Opponent) model->GetTransform().SetLocalRotation(engine::FromEuler({0, 180, 0}));
    return model;
}

void Battlefield::DrawSelected() const {
    for (const engine::Vec3& cell : _mapCell)
        engine::DrawDebugLine(cell, cell + engine::UpAxis * 3.0f, {1, 0.92f, 0.016f, 1});
}

// True only if the object hit is one of the two zones itself and the role may stand there. With
// `TopZone`, a hit on the bottom zone gives false; with `BothZones`, either will do. A zone that
// isn't set never matches.
bool Battlefield::CheckArea(const engine::SceneObject& hitObj, int setZoneS) const {
    if (playerAreaTop && &hitObj == &playerAreaTop->Owner()) return setZoneS == BothZones || setZoneS == TopZone;
    return playerAreaBottom && &hitObj == &playerAreaBottom->Owner() &&
           (setZoneS == BothZones || setZoneS == BottomZone);
}

}  // namespace torvane
