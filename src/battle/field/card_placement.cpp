/*
 * Follows a card's drag across the battlefield and turns its release into a unit. Each drag event
 * casts a ray from the pointer; over a zone the role may stand in, the role's model from
 * `_playerCardUse` is shown at the hit point, and over the enemy's area that area turns red. A
 * release over such a zone fields the model through `PlayCard`. Either way `FinishDrag` follows,
 * which clears the tints and prepares the next drag.
 */
#include "battle/field/battle_controller.hpp"
#include "battle/hud/ui_battle_panel.hpp"
#include "ui/overlays/follow_commands.hpp"
#include "ui/world/custom_camera_controller.hpp"

namespace torvane {
namespace {

constexpr float RayLength = 50;
constexpr float ShownAlpha = 0.07f;

void Tint(engine::MeshRenderer& area, engine::Color color, float alpha) {
    BattleController::SetAreaColor(*area.SharedMaterial(), color, alpha);
}

void Unlight(engine::MeshRenderer& area) {
    Tint(area, engine::Colors::White, 0);
}

void Allow(engine::MeshRenderer& area) {
    Tint(area, engine::Colors::Green, ShownAlpha);
}

}  // namespace

void BattleController::CardDragging(const ThinkingEntity::Attributes& role, const engine::PointerEvent& data) {
    // Only the first event of a drag colours the zones; `FinishDrag` arms this again.
    if (std::exchange(_canShowArea, false)) SetPlayerAreaColor(role->setZone);
    const auto hit = HitUnder(data);
    if (!hit) return;
    if (CheckArea(*hit->object, role->setZone)) {
        if (!_currentDragObj || _lastDragID != role->ID) {
            _currentDragObj = _playerCardUse.at(role->ID).Go;
            _currentDragObj->SetActive(true);
            Log(fmt::format("SetDragObj ID {} ObjName {} ", role->ID, _currentDragObj->Name()));
            SendCommand(ActivateFollowUIChCommand(*_currentDragObj, role));
        }
        // Needed outside the branch as well: after a release that placed nothing, the same role's
        // next drag finds its model still in hand, but hidden by `HideDragObj`.
        _currentDragObj->SetActive(true);
        _currentDragObj->GetTransform().SetPosition({hit->point.x, 0, hit->point.z});
        Unlight(*opponentArea);
        _lastDragID = role->ID;
    } else if (hit->object.Get() == &opponentArea->Owner()) {
        Tint(*opponentArea, engine::Colors::Red, ShownAlpha);
    }
}

void BattleController::CardEndDrag(const ThinkingEntity::Attributes& role, const engine::PointerEvent& data) {
    const auto hit = HitUnder(data);
    if (hit && CheckArea(*hit->object, role->setZone)) {
        // The model in hand may still be that of an earlier card, whose drag came to nothing.
        if (_currentDragObj && _lastDragID == role->ID) PlayCard(role);
        // Let go before `FinishDrag`, whose `HideDragObj` would otherwise switch off the unit just
        // placed.
        _currentDragObj = nullptr;
    }
    FinishDrag();
}

void BattleController::PlayCard(const ThinkingEntity::Attributes& role) {
    engine::SceneObject& model = *_currentDragObj;
    model.SetActive(true);
    // A role that can't take the field costs nothing, and its card stays in the hand.
    if (!SetupEntity(model, role, EntityType::Unit, Faction::Player)) return;
    SendCommand(RefreshCardCommand(role->ID));
    _playerCardUse.at(role->ID).SetColor(engine::Colors::White);
    // The model now belongs to the fielded unit, so no later drag may pick it up here.
    _playerCardUse.erase(role->ID);
}

void BattleController::FinishDrag() {
    HideDragObj();
    SendCommand(_deactivateFollowUIChCommand);
    _canShowArea = true;
}

std::optional<engine::RayHit> BattleController::HitUnder(const engine::PointerEvent& data) {
    return engine::CastRay(CustomCameraController::Instance()->mainCam->ScreenPointToRay(data.position), RayLength);
}

// Zone 0 leaves both halves green, 1 only the bottom and 2 only the top.
void BattleController::SetPlayerAreaColor(int areaID) {
    areaID == BottomZone ? Unlight(*playerAreaTop) : Allow(*playerAreaTop);
    areaID >= TopZone ? Unlight(*playerAreaBottom) : Allow(*playerAreaBottom);
}

void BattleController::SetAreaColor(engine::Material& material, engine::Color color, float alpha) {
    material.SetColor(BaseColor, color.WithAlpha(alpha));
}

void BattleController::HideDragObj() {
    if (_currentDragObj) _currentDragObj->SetActive(false);
    for (const auto& area : {opponentArea, playerAreaTop, playerAreaBottom}) Unlight(*area);
}

}  // namespace torvane
