#pragma once

#include "battle/hud/ui_battle_card.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/line_layout.hpp"
#include "engine/canvas/slider.hpp"
#include "framework/core/command.hpp"
#include "ui/core/base_panel.hpp"

namespace torvane {

/// The battle's screen: its title, the hand of cards, the energy, the way back and the settlement. It stands in the
/// battle scene, and the battlefield registers it.
///
/// The deck is the line-up, shuffled. A card that is played costs a point of energy and is replaced by the next of the
/// deck, and then the whole hand cools down.
class UIBattlePanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UIBattlePanel>& fields);

    void OnInit(const std::any& data) override;
    /// `onDown` may be empty.
    void SetCardDragEvent(const UIBattleCard::Action& onDrag, const UIBattleCard::Action& onDown,
                          const UIBattleCard::Action& onUp);

    /// That role's card has been played; true when another took its place.
    bool RefreshCardFullData(int cardID);
    /// Takes a role that can't take the field out of the deck, at no cost. Its card in the hand gives way to the next.
    void DropCard(int cardID);
    /// Null, with an error, when it isn't in the hand.
    engine::Ref<UIBattleCard> GetCardWithID(int id) const;
    void RefreshCardLayout();
    void EnableAllCard(bool enable);
    /// Starts the cooldown again, at its last length.
    void UpdateCardCd();

    void SetPowerAdd(int delta);
    /// Shows that share of the next point on the bar.
    void UpdatePowerProgress(float share);

    /// A win stays on show, whatever is reported after it.
    void BattleSettle(bool success);

private:
    using Markers = std::vector<engine::Ref<engine::UiRect>>;

    void OnStart() override;
    void OnUpdate() override;
    /// Also the settlement's way on.
    void OnClickBack();

    void DealHand();
    void FitTitleToSafeArea();
    void BuildEnergyBar();
    void DisableLayout();
    /// Deals the card the next of the deck, or takes it away when the deck is spent.
    bool ReplaceCard(const engine::Ref<UIBattleCard>& card);
    void RegeneratePower();
    void CoolDown();

    engine::Ref<engine::SceneObject> cardItem;
    engine::Ref<engine::UiRect> cardContain;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> powerTxt;
    engine::Ref<engine::SceneObject> allUsedTxt;
    engine::Ref<engine::Slider> powerSlider;
    /// The first marker of the energy bar. Its first child is the divider that follows it.
    engine::Ref<engine::UiRect> powerGrid;
    engine::Ref<engine::SceneObject> settleMent;
    engine::Ref<engine::SceneObject> marker;
    engine::Ref<engine::Button> btnBack;

    float cdTime = 5;
    float cardInterval = 5;
    /// Of the hand.
    int maxSize = 4;
    int startPower = 5;
    /// Energy grows back up to this, by a point in `powerRefreshTime`.
    int maxPower = 3;
    float powerRefreshTime = 5;

    int _power = 0;
    float _powerIncreaseTime = 0;
    Markers _powderGrids;
    /// For the energy above `maxPower`, which never comes back.
    Markers _powderExraGrids;

    std::vector<int> _cardIdList;
    /// Of the last card dealt.
    int _currentMaxIndex = -1;
    std::vector<engine::Ref<UIBattleCard>> _uiBattleCards;
    /// Of one card, as it is drawn.
    engine::Vec2 _itemSize{0};
    float _realTotalCdTime = 0;
    float _currentTime = 0;
    bool _useRefresh = false;
    engine::Ref<engine::HorizontalLayout> _layoutGroup;
    /// The layout has been switched off for good.
    bool _onlyOnce = false;
    bool won = false;
};

/// Tells the hand that a role has been placed; true when a new card was dealt.
class RefreshCardCommand final : public Velmora::AbstractCommand<bool> {
public:
    explicit RefreshCardCommand(int id) : _id(id) {}

private:
    bool OnExecute() override;

    int _id;
};

}  // namespace torvane
