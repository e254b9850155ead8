/*
 * Prepares the battle scene in answer to events and then ticks it until a castle falls or the
 * player has nothing left to fight with. The load event binds the HUD, raises both castles,
 * readies a hidden model for each card and divides the enemy's area into cells; the later event
 * that opens the field starts the updates. `_canUpdate` is shared with the base class and is the
 * switch for the whole fight: entities, projectiles and waves advance here only while it is true.
 */
#include "battle/field/battle_controller.hpp"

#include "battle/field/battle_system.hpp"
#include "battle/field/spawn_system.hpp"
#include "battle/hud/ui_battle_panel.hpp"
#include "engine/platform/input.hpp"
#include "game/roles/character_model.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/overlays/ui_follow_panel.hpp"
#include "ui/world/custom_camera_controller.hpp"

namespace torvane {
namespace {

using engine::SceneObject;
using engine::Vec3;

const engine::RegisterComponents<BattleController> registration;

}  // namespace

void BattleController::Describe(engine::Fields<BattleController>& fields) {
    fields.Inherit<Battlefield>();
}

// Inactive children are searched too. A model without a skinned renderer leaves `_block` null, and
// `SetColor` then does nothing.
BattleController::IdleEntity::IdleEntity(engine::SceneObject& go)
    : Go(go), _render(go.GetComponentInChildren<engine::SkinnedMeshRenderer>(engine::Inactive::Include)) {
    if (_render) _block = &_render->overrides;
    SetColor(DragColor);
}

void BattleController::IdleEntity::SetColor(engine::Color color) const {
    if (_block) _block->SetColor(BaseColor, color);
}

void BattleController::OnStart() {
    // The base fetches the pool and the spawn system, which the handlers registered below rely on.
    Battlefield::OnStart();
    RegisterEvent<GenerateOpponentEvent>({this, &BattleController::GenerateOpponent})
        .UnRegisterWhenObjectDestroyed(*this);
    RegisterEvent<LoadBattleAssetEvent>({this, &BattleController::PrepareBattle}).UnRegisterWhenObjectDestroyed(*this);
    RegisterEvent<OpenBattleEyesEvent>({this, &BattleController::OpenEyes}).UnRegisterWhenObjectDestroyed(*this);
    HideDragObj();
}

void BattleController::OnUpdate() {
    if (!_canUpdate) return;
    for (const EntityList* list : {&_playerUnits, &_opponentUnits, &_playerBuilding, &_opponentBuilding})
        TickAll(*list);
    DealProjectile();
    // Spawning comes after the lists have been walked, so an enemy that it adds gets its first
    // tick in the next frame.
    _spawnSystem->SpawningEnemy();
}

void BattleController::PrepareBattle(const LoadBattleAssetEvent& event) {
    // `BattleSystem::FromBattleBackMain` turns this on again.
    engine::Input().SetMultiTouchEnabled(false);
    UIMgr& screens = UIMgr::Instance();
    screens.UICamera = CustomCameraController::Instance()->uiCam;

    SceneObject* hudObject = screens.UIRoot().Find("UIBattlePanel");
    const auto hud = hudObject ? screens.InitPanel<UIBattlePanel>(*hudObject) : nullptr;
    // Ends the set-up before any castle, card or cell is made.
    if (!hud) return LogError("uiBattlePanel null");
    hud->SetCardDragEvent({this, &BattleController::CardDragging}, {}, {this, &BattleController::CardEndDrag});
    screens.Open<UIFollowPanel>()->InitializeForBattle();

    InitPlayAndOppCastle(event.BossID, event.Level, event.StarLv);
    InitPlayerChoice();
    InitOpponentMapData();
    screens.CreateLoadingPanel(false);
}

void BattleController::InitPlayAndOppCastle(int bossID, int level, int starLv) {
    const auto raise = [&](const ThinkingEntity::Attributes& castle, Vec3 position, const char* name, Faction faction) {
        // Missing attributes or a missing model skip this castle only; the other is still raised.
        SceneObject* model = castle ? PlaceModel(*castle, position, faction) : nullptr;
        if (!model) return;
        model->SetName(name);
        SetupEntity(*model, castle, EntityType::Building, faction);
    };
    raise(GetModel<CharacterModel>()->ActorData(), playerCastlePos, "PlayerCastle", Faction::Player);
    raise(CharacterModel::ConstructFullAttributeWithLevel(bossID, level, starLv), opponentCastlePos, "OpponentCastle",
          Faction::Opponent);
}

// The entries of `_playerCardUse` also stand for the cards still to be played, which
// `CheckPlayerAllDead` reads.
void BattleController::InitPlayerChoice() {
    const auto roles = GetModel<CharacterModel>();
    for (const int id : roles->BattleList()) {
        const auto role = roles->GetOneCharacterFull(id);
        SceneObject* model = role ? _spawnSystem->GenerateEntity(*role, spawnPoint.Get()) : nullptr;
        // A card that could never be played would keep the battle from ending.
        if (!model) {
            UIMgr::Instance().GetPanel<UIBattlePanel>()->DropCard(id);
            continue;
        }
        _playerCardUse.emplace(id, IdleEntity(*model));
        model->SetActive(false);
    }
}

// Cuts the area into cells of about one unit and stores their centres row by row, the order that
// `SpawnPoint` counts in. An area of 10 by 6 gives 60 cells; the first centre has the offset
// (-4.5, 2.5) and the last (4.5, -2.5), in the area's local x-y plane.
void BattleController::InitOpponentMapData() {
    const Vec3 size = opponentArea->GetBounds().Size();
    const int columns = engine::ToInt(std::floor(size.x));
    const int rows = engine::ToInt(std::floor(size.z));
    const engine::Vec2 count(columns, rows);
    const engine::Vec2 cell = engine::Vec2(size.x, size.z) / count;
    const engine::Transform& area = opponentArea->GetTransform();

    mapSize = Vec3(columns, 0, rows);
    _mapCell.clear();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const engine::Vec2 fromCorner = cell * (engine::Vec2(column, row) + 0.5f);
            const Vec3 offset(fromCorner.x - count.x / 2, count.y / 2 - fromCorner.y, 0);
            // `TransformPoint` applies the area's scale, so it is divided out beforehand to keep
            // the offset in world units.
            _mapCell.push_back(area.TransformPoint(offset / area.WorldScale()));
        }
    }
}

void BattleController::OpenEyes() {
    UIMgr::Instance().LoadingPanelAni(true, 0, {});
    const auto cameras = CustomCameraController::Instance();
    cameras->mainCam->SetEnabled(true);
    cameras->uiCam->SetEnabled(true);
    // Until this is set `OnUpdate` returns at once, so nothing is ticked while the field is still
    // covered.
    _canUpdate = true;
}

void BattleController::OnEntityDealtDamage(engine::Ref<ThinkingEntity> entity) {
    // The base has to answer first: it deals the blow that the check below then makes the last.
    Battlefield::OnEntityDealtDamage(entity);
    // A death whisper strikes once.
    if (entity->state == States::Dead) StopAnswering(*entity);
}

void BattleController::OnUnitDead(ThinkingEntity& unit) {
    // A unit with a death whisper stays connected, because its last clip has yet to strike.
    if (!unit.HasDeathWhisper()) StopAnswering(unit);
    CheckPlayerAllDead(unit);
}

// Losing takes both an empty hand and an empty field: with one card left, the death of the last
// unit changes nothing. The castle doesn't count as a fighter here. The dead unit must already be
// off the list when this runs.
void BattleController::CheckPlayerAllDead(const ThinkingEntity& entity) {
    if (entity.faction != Faction::Player || !_playerCardUse.empty() || !_playerUnits.empty()) return;
    _canUpdate = false;
    SendCommand(BattleOverCommand(false));
}

}  // namespace torvane
