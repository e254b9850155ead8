/*
 * Sets up a small battle from models already in the scene and runs it on the shared `Battlefield`
 * logic. `OnStart` loads the character data, opens the follow panel, and turns each active model
 * into a unit with a role from `PrepareRoles`. `OnUpdate` then ticks the chosen lists and the
 * projectiles. The other overrides adjust how the base class handles blows, deaths and spent
 * projectiles.
 */
#include "battle/bench/battle_test.hpp"

#include "base/collections/my_collections.hpp"
#include "engine/scene/destruction.hpp"
#include "game/common/game_util.hpp"
#include "game/common/save_manager.hpp"
#include "game/roles/character_model.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/overlays/ui_follow_panel.hpp"
#include "ui/world/custom_camera_controller.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<BattleTest, LoadLightMapping> registration;

}  // namespace

void BattleTest::Describe(engine::Fields<BattleTest>& fields) {
    fields.Inherit<Battlefield>()
        .Add("playerObjs", &BattleTest::playerObjs)
        .Add("opponentObjs", &BattleTest::opponentObjs);
    fields.Add("unlockedRoles", &BattleTest::unlockedRoles).Add("fightingRoles", &BattleTest::fightingRoles);
}

void BattleTest::OnStart() {
    Battlefield::OnStart();
    // The data must be loaded before `PrepareRoles` reads and unlocks characters in the same
    // model.
    GetModel<CharacterModel>()->LoadData();
    UIMgr::Instance().UICamera = CustomCameraController::Instance()->uiCam;
    UIMgr::Instance().Open<UIFollowPanel>()->InitializeForBattle();

    const auto roles = PrepareRoles();
    const auto enlist = [&](const auto& models, Faction faction) {
        for (const auto& model : models) {
            if (!model->ActiveSelf()) continue;
            // Draws from the full list each time, so several models can get the same role.
            SetupEntity(*model, ORVIK::MyCollections::GetRandom(roles), EntityType::Unit, faction);
        }
    };
    enlist(opponentObjs, Faction::Opponent);
    enlist(playerObjs, Faction::Player);
    // Set last, so `OnUpdate` does nothing until both sides are enlisted.
    _canUpdate = true;
}

std::vector<ThinkingEntity::Attributes> BattleTest::PrepareRoles() {
    const auto model = GetModel<CharacterModel>();
    SaveManager::Instance().Save(*model);
    // Logged ahead of the unlocks below, so the lines show the characters as they were before
    // them.
    for (const auto& [key, role] : model->ModelFullDic()) {
        Log(fmt::format("ArchiveData Key:{}   ID:{} Level:{} StarLv: {} ", key, role->ID, role->Level.Value(),
                        role->StarLv.Value()));
    }
    // Unlocks come before the lookups, so that the fighting roles are read with them applied.
    for (const int id : unlockedRoles) model->UnlockCharacter(id);

    std::vector<ThinkingEntity::Attributes> roles;
    roles.reserve(fightingRoles.size());
    for (const int id : fightingRoles) roles.push_back(model->GetOneCharacterFull(id));
    return roles;
}

void BattleTest::OnUpdate() {
    if (!_canUpdate) return;
    for (const EntityList* list : {&_playerUnits, &_playerBuilding, &_opponentBuilding}) TickAll(*list);
    DealProjectile();
}

void BattleTest::OnEntityDealtDamage(engine::Ref<ThinkingEntity> entity) {
    const States state = entity->state;
    if (state != States::Attacking && state != States::WarCry && state != States::Dead) {
        throw std::invalid_argument(fmt::format("DealtDamageError  currentAttackState  {}", engine::EnumName(state)));
    }
    Battlefield::OnEntityDealtDamage(entity);
}

void BattleTest::OnPlaceableDead(engine::Ref<ThinkingEntity> entity) {
    // Cleared first, so the base handler already sees the entity without its search function.
    entity->SearchTargetFunc = nullptr;
    Battlefield::OnPlaceableDead(entity);
}

void BattleTest::Retire(Projectile& projectile) {
    // The object stays in the scene for the linger time before it is destroyed.
    engine::Destroy(projectile.Owner(), Projectile::LingerSeconds);
}

void LoadLightMapping::OnStart() {
    // The map comes a tenth of a second late, so code that needs it can't look for it in its own
    // start.
    CallAfter(0.1f, [this] { GameUtil::LoadTemplate("scene/TestScene/battleMap_1", &Owner()); });
}

}  // namespace torvane
