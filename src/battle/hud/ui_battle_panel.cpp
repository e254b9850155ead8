/*
 * Runs the battle's hand of cards and the power that pays for them. `OnInit` shuffles the line-up,
 * deals the first cards and builds the power bar; `SetCardDragEvent` then gives the cards their
 * listeners. A placed role comes back as a `RefreshCardCommand`, which spends a point, deals the
 * next role of the deck into the same card and puts the whole hand on cooldown, while `OnUpdate`
 * wins points back and counts the cooldown down. `_currentMaxIndex` splits `_cardIdList` into
 * cards dealt and cards to come.
 */
#include "battle/hud/ui_battle_panel.hpp"

#include "battle/field/battle_system.hpp"
#include "battle/field/spawn_system.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/screen.hpp"
#include "framework/core/ui_rect_extension.hpp"
#include "game/common/game_util.hpp"
#include "game/roles/character_model.hpp"
#include "game/tasks/task_commands.hpp"
#include "render/spritesheet/dynamic_texture_holder.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/world/custom_camera_controller.hpp"

namespace torvane {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::UiRect;
using namespace Velmora::UIRectExtension;

// Also keeps the divisor in `CoolDown` above 0 when the next point is almost there.
constexpr float ShortestCooldown = 0.5f;
/// The bar is authored for that many markers, and each overlaps the one before by so much.
constexpr int AuthoredMarkers = 3;
constexpr float MarkerOverlap = 2;
constexpr float WideAspect = 0.7f;
/// On a wide screen the row stretches, and this draws its cards back together.
constexpr float WideSpacing = -500;
constexpr float SmallestNotch = 30;
constexpr float TitleMargin = 20;

const engine::RegisterComponents<UIBattlePanel> registration;

}  // namespace

void UIBattlePanel::Describe(engine::Fields<UIBattlePanel>& fields) {
    using Self = UIBattlePanel;
    fields.Inherit<BasePanel>().Add("cardItem", &Self::cardItem).Add("cardContain", &Self::cardContain);
    fields.Add("titleTxt", &Self::titleTxt).Add("powerTxt", &Self::powerTxt).Add("allUsedTxt", &Self::allUsedTxt);
    fields.Add("powerSlider", &Self::powerSlider).Add("powerGrid", &Self::powerGrid);
    fields.Add("settleMent", &Self::settleMent).Add("marker", &Self::marker).Add("btnBack", &Self::btnBack);
    fields.Add("cdTime", &Self::cdTime).Add("cardInterval", &Self::cardInterval).Add("maxSize", &Self::maxSize);
    fields.Add("startPower", &Self::startPower).Add("maxPower", &Self::maxPower);
    fields.Add("powerRefreshTime", &Self::powerRefreshTime).Handler("OnClickBack", &Self::OnClickBack);
}

void UIBattlePanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    const auto& lineUp = GetModel<CharacterModel>()->BattleList();
    _cardIdList.assign(lineUp.begin(), lineUp.end());
    // Each battle deals from a generator of its own, seeded from the game's, so that a seeded game deals the same.
    engine::RandomGenerator random(engine::Random().Next());
    // Shuffles from the back: with 5 cards, place 4 trades with one of 0 to 4, then place 3 with
    // one of 0 to 3. `Range` has to leave out its upper end.
    for (auto left = static_cast<int>(_cardIdList.size()); left > 1; --left) {
        std::swap(_cardIdList[static_cast<std::size_t>(left - 1)],
                  _cardIdList[static_cast<std::size_t>(random.Range(0, left))]);
    }
    for (int index = 0; const int id : _cardIdList) Log(fmt::format("Shuffle Card Idx{}    ID {}", index++, id));

    const Ref spawner = GetSystem<SpawnSystem>();
    // Null between battles and read without a test below, so `RefreshBattle` must have run before
    // the panel opens.
    const auto& battle = spawner->BattleMonsterTemp();
    titleTxt->SetText(fmt::format("{} {}", GameUtil::GetLanguage(battle->name), battle->nameNum));
    DealHand();
    FitTitleToSafeArea();
    BuildEnergyBar();
    // After `BuildEnergyBar`, since it switches the markers that are made there.
    SetPowerAdd(startPower);
    _layoutGroup = cardContain->Owner().Require<engine::HorizontalLayout>();
    if (CustomCameraController::Instance()->mainCam->Aspect() > WideAspect) _layoutGroup->SetSpacing(WideSpacing);
    SendCommand(TaskActiveSetCmd(GG::TaskType::Fight, 1));
}

void UIBattlePanel::DealHand() {
    // Gathers the whole face under the first child. Each move shortens the list, so the next part
    // is again child 1.
    while (cardItem->ChildCount() > 1) {
        SceneObject& part = cardItem->Child(1);
        Log("ChidName " + part.Name());
        part.SetParent(&cardItem->Child(0));
    }
    for (int i = 0; i < maxSize && std::cmp_less(i, _cardIdList.size()); ++i) {
        SceneObject& card = SceneObject::Instantiate(*cardItem, &cardContain->Owner());
        card.SetName(std::to_string(i));
        _uiBattleCards.emplace_back(card.Require<UIBattleCard>())->Init(_cardIdList[static_cast<std::size_t>(i)], {});
        _currentMaxIndex = i;
    }
    // An empty deal leaves nothing to lay out, now or later, so the size is only needed with a first card.
    if (!_uiBattleCards.empty()) {
        const UIBattleCard& first = *_uiBattleCards.front();
        const auto& item = first.Owner().Require<UiRect>();
        _itemSize = engine::Vec2(item.Width(), item.Height()) * first.GetTransform().LocalScale().x;
    }
    cardItem->SetActive(false);
}

void UIBattlePanel::FitTitleToSafeArea() {
    // The strip above the safe area: at a height of 2400 with the area ending at 2310 it is 90,
    // and the title goes to -20 - 90 = -110.
    const float inset = static_cast<float>(engine::Screen().Height()) - engine::Screen().SafeArea().Max().y;
    if (inset > SmallestNotch) AnchorPosY(titleTxt->Owner().Parent()->Require<UiRect>(), -TitleMargin - inset);
}

void UIBattlePanel::BuildEnergyBar() {
    const float divider = powerGrid->Owner().Child(0).Require<UiRect>().Width();
    const float pitch = powerGrid->Width() + divider;
    if (maxPower > AuthoredMarkers) {
        auto& bar = powerSlider->Owner().Require<UiRect>();
        bar.SetSizeDelta(bar.SizeDelta() +
                         engine::Vec2(pitch * static_cast<float>(maxPower - AuthoredMarkers) - divider, 0));
    }

    _powderGrids = {powerGrid};
    float x = powerGrid->AnchoredPosition().x;
    // A start above the maximum gets extra markers, which don't come back once spent: with
    // `maxPower` 5 and `startPower` 7, five go to `_powderGrids` and two to `_powderExraGrids`.
    for (int i = 1; i < std::max(maxPower, startPower); ++i) {
        auto& copy = SceneObject::Instantiate(powerGrid->Owner(), powerGrid->Owner().Parent()).Require<UiRect>();
        AnchorPosX(copy, x += pitch - MarkerOverlap);
        (i < maxPower ? _powderGrids : _powderExraGrids).emplace_back(copy);
    }
    // The last copy of each row ends the bar, so it shows no divider; a bar of one marker has no copy to end it.
    if (_powderGrids.size() > 1) _powderGrids.back()->Owner().Child(0).SetActive(false);
    if (!_powderExraGrids.empty()) _powderExraGrids.back()->Owner().Child(0).SetActive(false);
}

// To be called once the hand is dealt, as it reaches only the cards in it. Later roles are dealt
// into the same objects and so keep these listeners.
void UIBattlePanel::SetCardDragEvent(const UIBattleCard::Action& onDrag, const UIBattleCard::Action& onDown,
                                     const UIBattleCard::Action& onUp) {
    for (const auto& card : _uiBattleCards) {
        card->OnTapDownAction.Add({this, &UIBattlePanel::DisableLayout});
        if (onDown) card->OnTapDownAction.Add(onDown);
        card->OnDragAction.Add(onDrag);
        card->OnTapReleaseAction.Add(onUp);
    }
}

// Works on the first press only; from then on the layout stays off and `RefreshCardLayout` places
// the cards.
void UIBattlePanel::DisableLayout() {
    // A held card moves to the end of its siblings, and the layout would close up behind it.
    if (!std::exchange(_onlyOnce, true)) _layoutGroup->SetEnabled(false);
}

bool UIBattlePanel::RefreshCardFullData(int cardID) {
    // Only a card of the hand can be placed; anything else would spend a point and skip a card of the deck for nothing.
    const Ref card = GetCardWithID(cardID);
    if (!card) return false;
    SetPowerAdd(-1);
    const bool replaced = ReplaceCard(card);
    // After the spending, as it asks what is left. With none left, the hand waits for the next
    // point: at a `powerRefreshTime` of 3 with 1 gone, 2 seconds; with 2.8 gone, the least of 0.5.
    _realTotalCdTime = _power > 0 ? cdTime : std::max(powerRefreshTime - _powerIncreaseTime, ShortestCooldown);
    // After `ReplaceCard`, whose `Init` takes the grey cover off the new card.
    UpdateCardCd();
    return replaced;
}

// The index moves on even when the deck has run out; the hand then shrinks and the cards left are
// centred anew. False when there was no card to deal.
bool UIBattlePanel::ReplaceCard(const Ref<UIBattleCard>& card) {
    if (std::cmp_less(++_currentMaxIndex, _cardIdList.size())) {
        card->Init(_cardIdList[static_cast<std::size_t>(_currentMaxIndex)], {});
        Log(fmt::format("Refresh New ID{}", card->cardID));
        return true;
    }
    card->Owner().SetActive(false);
    std::erase(_uiBattleCards, card);
    RefreshCardLayout();
    if (_uiBattleCards.empty()) allUsedTxt->SetActive(true);
    return false;
}

// Takes a role out of the battle at no cost in power and without a cooldown. Only the part not yet
// dealt is cut, since `_currentMaxIndex` counts on the places before it.
void UIBattlePanel::DropCard(int cardID) {
    const auto inHand = std::ranges::find(_uiBattleCards, cardID, [](const auto& card) { return card->cardID; });
    if (inHand != _uiBattleCards.end()) {
        ReplaceCard(*inHand);
        return;
    }
    // `_currentMaxIndex` runs past the end once the deck is used up; at 9 with 8 cards, this gives
    // 8 and an empty remainder.
    const auto dealt = std::min(static_cast<std::size_t>(_currentMaxIndex + 1), _cardIdList.size());
    const auto undealt =
        std::ranges::subrange(_cardIdList.begin() + static_cast<std::ptrdiff_t>(dealt), _cardIdList.end());
    if (const auto found = std::ranges::find(undealt, cardID); found != undealt.end()) _cardIdList.erase(found);
}

Ref<UIBattleCard> UIBattlePanel::GetCardWithID(int id) const {
    const auto found = std::ranges::find(_uiBattleCards, id, [](const auto& card) { return card->cardID; });
    if (found != _uiBattleCards.end()) return *found;
    LogError(fmt::format("没有一个Card ID  是 {}", id));
    return nullptr;
}

void UIBattlePanel::RefreshCardLayout() {
    const auto count = static_cast<float>(_uiBattleCards.size());
    const float width = _itemSize.x;
    // Centres the row; `x` is each card's middle. In a width of 1000, three cards of 200 with gaps
    // of 20 leave 360, so they stand at 280, 500 and 720.
    float x = width / 2 + (cardContain->Width() - width * count - cardInterval * (count - 1)) / 2;
    for (const auto& card : _uiBattleCards) {
        AnchorPosX(card->Owner().Require<UiRect>(), x);
        card->SetOriginPos();
        x += width + cardInterval;
    }
}

void UIBattlePanel::EnableAllCard(bool enable) {
    for (const auto& card : _uiBattleCards) {
        card->ShowGrayPro(!enable);
        card->UpdateGrayProgress(1);
        card->SetCanDrag(enable);
    }
}

void UIBattlePanel::UpdateCardCd() {
    _currentTime = _realTotalCdTime;
    EnableAllCard(false);
    _useRefresh = true;
}

void UIBattlePanel::SetPowerAdd(int delta) {
    _power += delta;
    powerTxt->SetText(std::to_string(_power));
    // Shows whole points; the next `RegeneratePower` adds the share gained so far, which spending
    // doesn't touch.
    UpdatePowerProgress(0);
    // Puts the extra markers out from the last one back: with `startPower` 7 and two extras, power
    // 6 gives 1, 5 gives 0, and 4 gives -1, where the ordinary markers take over.
    const auto spent = std::ssize(_powderExraGrids) + _power - startPower;
    if (_power < startPower && spent >= 0) _powderExraGrids[static_cast<std::size_t>(spent)]->Owner().SetActive(false);
    for (int i = 0; const auto& grid : _powderGrids) grid->Owner().SetActive(i++ < _power);
}

void UIBattlePanel::UpdatePowerProgress(float share) {
    powerSlider->SetValue((static_cast<float>(_power) + share) / static_cast<float>(maxPower));
}

void UIBattlePanel::OnStart() {
    btnBack->onClick.Add({this, &UIBattlePanel::OnClickBack});
}

void UIBattlePanel::OnUpdate() {
    // Points come first, so in a frame that completes both, the new point is in before the cards
    // open. Power at or above the maximum doesn't grow.
    if (_power < maxPower) RegeneratePower();
    if (_useRefresh) CoolDown();
}

void UIBattlePanel::RegeneratePower() {
    _powerIncreaseTime += engine::Time::DeltaTime();
    UpdatePowerProgress(_powerIncreaseTime / powerRefreshTime);
    if (_powerIncreaseTime < powerRefreshTime) return;
    SetPowerAdd(1);
    _powerIncreaseTime = 0;
}

void UIBattlePanel::CoolDown() {
    for (const auto& card : _uiBattleCards) card->UpdateGrayProgress(_currentTime / _realTotalCdTime);
    _currentTime -= engine::Time::DeltaTime();
    if (_currentTime > 0) return;
    EnableAllCard(true);
    _useRefresh = false;
}

void UIBattlePanel::BattleSettle(bool success) {
    // Once a win is shown, later calls change nothing.
    if (won) return;
    won = success;
    const auto part = [&](std::string_view name) { return Ref(marker->Find(name)); };
    const auto showSprite = [&](std::string_view name, const char* sprite) {
        part(name)->Require<OVLibraryDynamicTexture::DynamicTextureHolder>().SetSpriteName(sprite);
    };

    settleMent->SetActive(true);
    part("Text")->Require<MyText>().SetStringTemplateKey(success ? "50004" : "50005");
    if (success) {
        part("victoryEffect")->SetActive(true);
        showSprite("marker", "zd_bg16");
        showSprite("streamerRight", "zd_bg18");
        showSprite("streamerLeft", "zd_bg18");
    }
    cardContain->Owner().SetActive(false);
}

void UIBattlePanel::OnClickBack() {
    GetSystem<BattleSystem>()->FromBattleBackMain();
}

// Sent by `PlayCard` once the unit stands on the field; the battle panel must be open then.
bool RefreshCardCommand::OnExecute() {
    return UIMgr::Instance().GetPanel<UIBattlePanel>()->RefreshCardFullData(_id);
}

}  // namespace torvane
