/*
 * Moves a card of the hand under the pointer and reports press, drag and release to its listeners.
 * `SetOriginPos` records the rest place, and `BackPosition` restores it on release. `m_onDown`
 * ties the three events together: drags and releases count only after a press that was accepted
 * while `_canDrag` held. The lift and growth are tweened on `aniNode`, while the drag moves and
 * fades the card itself.
 */
#include "battle/hud/ui_battle_card.hpp"

#include "game/common/game_util.hpp"
#include "gamedata/tables/card_tables.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/core/ui_tweens.hpp"

namespace torvane {
namespace {

using engine::Vec3;

constexpr float HeldLift = 40;
constexpr float HeldScale = 1.1f;
constexpr float LiftSeconds = 0.1f;
/// Above its place in the row.
constexpr float FadeStart = 200;
constexpr float FadeLength = 100;

const engine::RegisterComponents<UIBattleCard> registration;

Vec3 InUiWorld(engine::Vec2 screenPoint) {
    return UIMgr::Instance().UICamera->ScreenToWorldPoint({screenPoint, 0});
}

}  // namespace

void UIBattleCard::Describe(engine::Fields<UIBattleCard>& fields) {
    fields.Inherit<UIRoleCard>().Add("grayProgressImage", &UIBattleCard::grayProgressImage);
    fields.Add("aniNode", &UIBattleCard::aniNode).Add("tapLvText", &UIBattleCard::tapLvText);
    fields.Add("tapNameText", &UIBattleCard::tapNameText);
}

// Runs again on the same object when the card is dealt another role, so it also clears the grey
// cover left by the last one.
void UIBattleCard::Init(std::shared_ptr<CharacterFullAttribute> role, ClickEvent) {
    if (!role) throw std::invalid_argument("a battle card needs a role");
    roleData = std::move(role);
    cardID = roleData->ID;
    jobIcon->Owner().SetActive(false);
    ShowGrayPro(false);
    GameUtil::LoadAtlasSprite(*roleIcon, GG::AtlasName::RoleIcon, RowOf<CardInfoTemplate>(cardID)->icon);
    GameUtil::LoadAtlasSprite(*qualityFrame, GG::AtlasName::Common, fmt::format("kp_{}", roleData->quality));
    lvText->SetText(fmt::format("Lv{}", roleData->Level.Value()));
    if (roleData->nameID == 0) LogError(fmt::format("Key is {}", cardID));
    tapNameText->SetStringTemplateKey(std::to_string(roleData->nameID));
    tapLvText->SetText(fmt::format("Lv<color=#58F141>{}</color>", roleData->Level.Value()));
    RefreshStarLv(roleData->StarLv.Value());
}

void UIBattleCard::OnStart() {
    TakeParts();
    ShowText(false);
}

void UIBattleCard::TakeParts() {
    if (_rectTrans) return;
    _canvasGroup = Owner().Require<engine::CanvasGroup>();
    _rectTrans = Owner().Require<engine::UiRect>();
}

void UIBattleCard::OnPointerDown(const engine::PointerEvent& event) {
    if (!_canDrag) return;
    // Before anything moves: below, the card becomes the last sibling and rises, and its rest
    // place would be lost.
    if (!_firstSetPos) SetOriginPos();
    m_onDown = true;
    Owner().SetAsLastSibling();
    _offsetPos = GetTransform().Position() - InUiWorld(event.pressPosition);
    StopFaceTweens();
    TweenAnchorPosY(*aniNode, _originAniPos.y + HeldLift, LiftSeconds);
    engine::TweenScale(aniNode->Owner(), Vec3(HeldScale), LiftSeconds);
    ShowText(true);
    OnTapDownAction.Send(roleData, event);
}

void UIBattleCard::OnDrag(const engine::PointerEvent& event) {
    if (!_canDrag || !m_onDown) return;
    m_isDraging = true;
    const Vec3 place = InUiWorld(event.position) + _offsetPos;
    GetTransform().SetPosition({place.x, place.y, GetTransform().Position().z});
    // Gone from 300 up: below 0, the scale would turn the card over and grow it again.
    const float presence =
        engine::Clamp01(1 - (_rectTrans->AnchoredPosition().y - (_originPos.y + FadeStart)) / FadeLength);
    // Half gone at 250 above its rest: 1 - (250 - 200) / 100 = 0.5, for alpha and scale alike.
    _canvasGroup->SetAlpha(presence);
    GetTransform().SetLocalScale(Vec3(presence));
    OnDragAction.Send(roleData, event);
}

void UIBattleCard::OnPointerUp(const engine::PointerEvent& event) {
    if (!_canDrag || !m_onDown) return;
    // Before the listeners hear of it: a placement can make the panel lay out the rest of the
    // hand, and `SetOriginPos` would record shifted sibling numbers for the others while this card
    // is still last.
    BackPosition();
    ShowText(false);
    // A copy: placing the role deals this card the next one in the middle of the call.
    const auto role = roleData;
    OnTapReleaseAction.Send(role, event);
    m_onDown = m_isDraging = false;
}

void UIBattleCard::SetOriginPos() {
    TakeParts();
    _originPos = _rectTrans->AnchoredPosition();
    _originScale = engine::Vec2(GetTransform().LocalScale());
    _originAniPos = aniNode->AnchoredPosition();
    _siblingIndex = Owner().SiblingIndex();
    _firstSetPos = true;
}

// Only after `SetOriginPos`: with `_originScale` still at 0 the card would shrink to nothing.
void UIBattleCard::BackPosition() {
    Owner().SetSiblingIndex(_siblingIndex);
    _rectTrans->SetAnchoredPosition(_originPos);
    GetTransform().SetLocalScale(Vec3(_originScale, 1));
    // A lift that is still running would otherwise carry the face up again after the reset.
    StopFaceTweens();
    aniNode->SetAnchoredPosition(_originAniPos);
    aniNode->GetTransform().SetLocalScale(Vec3(1));
    _canvasGroup->SetAlpha(1);
}

void UIBattleCard::ShowText(bool show) {
    tapLvText->Owner().SetActive(show);
    tapNameText->Owner().SetActive(show);
}

// Two calls, since the rise is tweened on the rect and the growth on the object that owns it.
void UIBattleCard::StopFaceTweens() {
    engine::KillTweensOf(*aniNode);
    engine::KillTweensOf(aniNode->Owner());
}

}  // namespace torvane
