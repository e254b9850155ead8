/*
 * Plays battles from entry to settlement, frame by frame, and checks verdicts, cards, health bars,
 * layout and scene changes. A test enters with EnterBattle or EnterEmptyField, acts by dragging
 * cards, sending events or damaging castles and units, and lets time pass with the Tick calls
 * before it looks again. Hand, Verdict, Energy and UnitsOf are read afresh for each check, so the
 * length of a wait is often the very thing under test. Tests that loop over several battles call
 * Leave and wait 1.5 seconds before they enter the next.
 */
#include <set>

#include "battle/battle_fixture.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/destruction.hpp"
#include "game/common/game_util.hpp"
#include "game/economy/room_system.hpp"
#include "ui/core/object_pool_manager.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/main/ui_main_panel.hpp"
#include "ui/overlays/follow_ui_healthbar.hpp"
#include "ui/overlays/follow_ui_room.hpp"
#include "ui/overlays/ui_follow_panel.hpp"
#include "ui/world/custom_camera_controller.hpp"
#include "ui/world/room_list_controller.hpp"

namespace torvane {
namespace {

using engine::Ref;
using testing::ElementsAre;

class BattleFlowTest : public BattleFixture {
protected:
    // A win unlocks FirstRoom, so this shows that a settlement took effect even after the battle
    // has been left.
    bool IsRoomBuilt() const { return Get<RoomSystem>().GetRoomIsUnlock(FirstRoom); }

    // Reads the text that the HUD shows, so it compares as a string and needs a battle that has
    // been entered.
    std::string Energy() const { return hud->Owner().Find("safe/powerTxt")->Require<engine::Text>().GetText(); }

    /// Plays the cards from the left as soon as they can be played, and gives the seconds until the settlement.
    double PlayGreedily() {
        // Taken before the opening wait, so the seconds returned include those 1.5.
        const double start = engine::Time::Now();
        TickFor(1.5f);
        // The limit of 180 seconds ends a battle that never settles; the verdict is then still
        // empty, which the callers' own checks catch.
        for (int drag = 0; Verdict().empty() && engine::Time::Now() < start + 180; ++drag) {
            if (const auto hand = Hand(); !hand.empty()) {
                // The column cycles through x = -2 to 2: drag 0 drops at -2, drag 4 at 2 and drag
                // 5 at -2 again. Roles with setZone 2 are dropped further forward, at z = -2. A
                // drag that places nothing is simply tried again on a later round.
                DragCard(*hand.front(), static_cast<float>(drag % 5 - 2),
                         hand.front()->RoleData()->setZone == 2 ? -2 : -5);
            }
            TickFor(0.5f);
        }
        return engine::Time::Now() - start;
    }

    // Counts the active direct children of the pool's own object, so objects that hang deeper or
    // elsewhere don't count.
    static int EffectsInSight() {
        const auto kept = ObjectPoolManager::Instance()->Owner().Children();
        return static_cast<int>(std::ranges::count_if(kept, &engine::SceneObject::ActiveSelf));
    }
};

TEST_F(BattleFlowTest, WavesComeAtTheirTimesAndOnTheirCells) {
    EnterBattle();
    const double start = engine::Time::Now();
    std::vector<double> times;
    std::vector<engine::Vec3> places;
    // The callback takes the last opponent in the list for the new one, so it counts on the unit
    // having been added before this listener is called.
    const auto listening = Torvane::Interface().RegisterEvent<GenerateOpponentEvent>([&] {
        times.push_back(engine::Time::Now() - start);
        places.push_back(UnitsOf(Faction::Opponent).back()->Position());
    });
    const auto battle = RowOf<BattleMonsterTemplate>(FirstRoom);
    // A row's time counts from the last arrival of the wave before, not from the start of the
    // battle. If that arrival came at 12 seconds, a row with time 3 is expected at 15.
    double waveStart = 0;
    std::size_t count = 0;
    for (const int wave : battle->refresh) {
        for (const auto& row : RowsOf<BattleTemplate>()) {
            if (NumberIn(row->group) != wave) continue;
            // Arrivals are matched to rows by position, so the rows of a group must stand in the
            // order of their times. The assertion also keeps the next line from indexing past the
            // end.
            ASSERT_TRUE(TickUntil([&] { return times.size() > count; }, 20));
            EXPECT_NEAR(times[count++] - waveStart, row->time, 1.5 * FrameSeconds);
        }
        waveStart = times.back();
    }
    // A quiet stretch after the last row, to catch arrivals that the table doesn't list.
    TickFor(15);
    EXPECT_EQ(times.size(), count);

    // The area is 12 by 8, from z = 9 down.
    for (const auto& [point, x, z] : {std::tuple{1, -5.5f, 8.5f}, {14, -4.5f, 7.5f}, {999, 5.5f, 1.5f}}) {
        // Points count from 1 along rows of twelve. Point 14 is index 13, which is column 1 of row
        // 1: x = -5.5 + 1 and z = 8.5 - 1. Point 999 is held to the last cell, index 95, which is
        // column 11 of row 7: x = 5.5 and z = 1.5.
        Torvane::Interface().SendEvent(GenerateOpponentEvent{Scrapper, 1, 1, point});
        EXPECT_LT(glm::distance(places.back(), {x, 0, z}), 0.15f) << point;
    }
    // Point 0 makes no unit, so a listener still registered would record the place of an earlier
    // one.
    listening.UnRegister();
    const std::size_t enemies = UnitsOf(Faction::Opponent).size();
    // A point below the first cell is ignored, unlike one past the last cell, which is held to the
    // area.
    Torvane::Interface().SendEvent(GenerateOpponentEvent{Scrapper, 1, 1, 0});
    EXPECT_EQ(UnitsOf(Faction::Opponent).size(), enemies);
}

TEST_F(BattleFlowTest, AFallenCastleSettlesLaterAndAWinOutlastsASecondSettlement) {
    EnterEmptyField();
    CastleOf(Faction::Opponent).SufferDamage(1e6f);
    TickFor(0.5f);
    CastleOf(Faction::Player).SufferDamage(1e6f);
    // The two checks fall 1.45 and 1.55 seconds after the opponent's castle, on either side of a
    // settlement delay of about 1.5 seconds.
    TickFor(0.95f);
    EXPECT_EQ(Verdict(), "");
    EXPECT_FALSE(IsRoomBuilt());
    TickFor(0.1f);
    // 50004 is the verdict of a win; the tests of lost battles expect 50005.
    EXPECT_EQ(Verdict(), "50004");
    EXPECT_TRUE(IsRoomBuilt());
    // The player's castle fell half a second after the other, so its settlement would be due at
    // about 2 seconds. This check comes at 2.55.
    TickFor(1);
    EXPECT_EQ(Verdict(), "50004");
}

TEST_F(BattleFlowTest, LeavingAsTheCastleFallsStillWinsAndLeavesNoEffectsBehind) {
    EnterEmptyField();
    Place(3, Faction::Player, 0, 4);
    // Makes sure that there are effects to clear away; otherwise the count of 0 after leaving
    // would prove nothing.
    ASSERT_TRUE(TickUntil([] { return EffectsInSight() > 1; }));
    CastleOf(Faction::Opponent).SufferDamage(1e6f);
    // Leaves with no frame between, so the settlement is still pending and has to run its delay
    // outside the battle.
    Leave();
    EXPECT_EQ(EffectsInSight(), 0);
    TickFor(1.5f);
    EXPECT_TRUE(IsRoomBuilt());
    EXPECT_TRUE(engine::Input().MultiTouchEnabled());

    // The next battle must start whole: a card can be dragged, and the field holds only the unit
    // that it places.
    EnterEmptyField();
    DragCard(*Hand().front(), 0, -5);
    EXPECT_EQ(UnitsOf(Faction::Player).size(), 1);
}

TEST_F(BattleFlowTest, APlacementThatNoCardShowsLeavesTheHandAndTheEnergyAsTheyWere) {
    EnterEmptyField();
    std::vector<int> before;
    for (const UIBattleCard* card : Hand()) before.push_back(card->cardID);
    // The command must fail before it takes anything, so the energy and the order of the card IDs
    // are compared with what they were.
    EXPECT_FALSE(Torvane::Interface().SendCommand(RefreshCardCommand(Scrapper)));
    EXPECT_EQ(Energy(), "5");
    std::vector<int> after;
    for (const UIBattleCard* card : Hand()) after.push_back(card->cardID);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(log.Contains(fmt::format("没有一个Card ID  是 {}", Scrapper)));
}

TEST_F(BattleFlowTest, AHealthBarEmptiedTwiceGoesBackToThePoolOnce) {
    EnterEmptyField();
    FollowUIHealthbar& bar = UIMgr::Instance().GetPanel<UIFollowPanel>()->CreateHealthbar(
        CastleOf(Faction::Opponent).Owner(), 1, Faction::Opponent);
    // The first call returns the bar to the pool, and the second reaches a bar that already lies
    // there.
    bar.UpdateHealthBar(0);
    bar.UpdateHealthBar(0);
    // Pooled twice, it would be handed to two fighters at once.
    std::set<const engine::SceneObject*> handedOut;
    // Nothing goes back during the loop, so a pointer that can't be inserted means that one object
    // was in the pool twice.
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(handedOut.insert(ObjectPoolManager::Instance()->Get(GG::PoolName::HealthBar)).second) << i;
    }
}

TEST_F(BattleFlowTest, HealthBarsThatThePoolCopiesAfterAZoomShowTheirBarsInTheAuthoredPlace) {
    EnterEmptyField();
    engine::Camera& camera = *CustomCameraController::Instance()->mainCam;
    const float authored = camera.orthographicSize;
    UIFollowPanel& panel = *UIMgr::Instance().GetPanel<UIFollowPanel>();
    engine::SceneObject& castle = CastleOf(Faction::Opponent).Owner();
    // The zoom both moves and scales the Offset node, so its place and its scale are compared
    // together.
    const auto content = [](const FollowUIHealthbar& bar) {
        const auto& offset = engine::Ref(bar.Owner().Find("Offset"))->Require<engine::UiRect>();
        return std::pair(offset.AnchoredPosition(), offset.GetTransform().LocalScale().x);
    };
    // The two frames let the new bars fit themselves to the camera's current zoom before anything
    // reads them.
    const auto take = [&](int count) {
        std::vector<FollowUIHealthbar*> bars;
        for (int i = 0; i < count; ++i) bars.push_back(&panel.CreateHealthbar(castle, 1, Faction::Opponent));
        Tick(2);
        return bars;
    };
    FollowUIHealthbar& first = *take(1).front();
    const auto atAuthoredZoom = content(first);
    first.UpdateHealthBar(0);
    // The bar is drawn for a zoom of 28, and the battle's camera grows it by 28 over its own size: also the first
    // copies, which the pool makes of the battle's own bar.
    engine::SceneObject& drawn = *GameUtil::LoadTemplate("UI/Prefab/FollowUIHealthbar");
    const engine::Vec2 drawnPlace = drawn.Find("Offset")->Require<engine::UiRect>().AnchoredPosition();
    engine::Destroy(drawn);
    // With a camera size of 14 this would be 2, and an Offset drawn at y = 10 would sit at y = 20.
    const float grown = 28 / authored;
    EXPECT_NEAR(atAuthoredZoom.first.y, drawnPlace.y * grown, 1e-3f);
    EXPECT_FLOAT_EQ(atAuthoredZoom.second, grown);

    // Every bar goes back to the pool zoomed in, so the pool's next copies are made of zoomed bars.
    camera.orthographicSize = authored / 2;
    for (FollowUIHealthbar* bar : take(30)) bar->UpdateHealthBar(0);
    camera.orthographicSize = authored;
    // More bars than the 30 that were just returned, so the pool can't answer with those alone.
    // Reused bars and copies alike must match the first bar exactly.
    for (const FollowUIHealthbar* bar : take(80)) EXPECT_EQ(content(*bar), atAuthoredZoom) << bar->Owner().Name();
}

TEST_F(BattleFlowTest, DamageNumbersOfBarsThatThePoolCopiesAfterTheirNumbersFlewStartAtTheAuthoredPlace) {
    EnterEmptyField();
    UIFollowPanel& panel = *UIMgr::Instance().GetPanel<UIFollowPanel>();
    engine::SceneObject& castle = CastleOf(Faction::Opponent).Owner();
    // Unlike the test above, no frame passes here, so the numbers can be read before they start to
    // move.
    const auto take = [&](int count) {
        std::vector<FollowUIHealthbar*> bars;
        for (int i = 0; i < count; ++i) bars.push_back(&panel.CreateHealthbar(castle, 1, Faction::Opponent));
        return bars;
    };
    // The places of the numbers that the bars show right now.
    const auto shown = [](const std::vector<FollowUIHealthbar*>& bars) {
        // Equal places fall together in the set. A result with the one authored place therefore
        // proves that at least one number is shown and that none is shown elsewhere.
        std::set<std::pair<float, float>> places;
        for (const FollowUIHealthbar* bar : bars) {
            for (const engine::SceneObject* child : bar->Owner().Find("Offset/content")->Children()) {
                const auto* text = child->GetComponent<engine::Text>();
                // A text that is switched off is a number not on show, and where it rests doesn't
                // matter.
                if (!text || !text->Enabled()) continue;
                const engine::Vec2 place = child->Require<engine::UiRect>().AnchoredPosition();
                places.emplace(place.x, place.y);
            }
        }
        return places;
    };
    engine::SceneObject& drawn = *GameUtil::LoadTemplate("UI/Prefab/FollowUIHealthbar");
    const engine::Vec2 authored = drawn.Find("Offset/content/textDamage")->Require<engine::UiRect>().AnchoredPosition();
    engine::Destroy(drawn);
    const std::set<std::pair<float, float>> atTheAuthoredPlace{{authored.x, authored.y}};

    // Each bar's numbers fly all the way, and then part of the way before the bar goes back to the pool.
    const std::vector<FollowUIHealthbar*> flown = take(40);
    for (FollowUIHealthbar* bar : flown) bar->ShowDamageText(7);
    EXPECT_EQ(shown(flown), atTheAuthoredPlace);
    // Long enough for the first flight to end; the 0.4 seconds further down stop the second one
    // midway, and the bars are returned in that state.
    TickFor(1.5f);
    for (FollowUIHealthbar* bar : flown) bar->ShowDamageText(7);
    TickFor(0.4f);
    for (FollowUIHealthbar* bar : flown) bar->UpdateHealthBar(0);

    // Enough bars that the pool hands those out again and tops itself up with copies of them.
    const std::vector<FollowUIHealthbar*> later = take(200);
    for (FollowUIHealthbar* bar : later) bar->ShowDamageText(7);
    EXPECT_EQ(shown(later), atTheAuthoredPlace);
}

TEST_F(BattleFlowTest, AWinThatIsSettledOnTheMapMovesTheBuildButtonOn) {
    EnterEmptyField();
    // Sets off for the map first and lets the castle fall 0.95 seconds later, so that the
    // settlement comes due only after the map has been entered. The assertion on IsRoomBuilt
    // confirms that order.
    Get<BattleSystem>().FromBattleBackMain();
    TickFor(0.95f);
    CastleOf(Faction::Opponent).SufferDamage(1e6f);
    ASSERT_TRUE(TickUntil([] { return SceneController::Instance()->CurrentScene() == "Zone_1"; }));
    ASSERT_FALSE(IsRoomBuilt());

    TickFor(1.5f);
    const auto offersToBuild = [](int room) {
        const auto buttons = UIMgr::Instance()
                                 .GetPanel<UIFollowPanel>()
                                 ->RoomFollows()
                                 .at(room)
                                 ->Owner()
                                 .GetComponentsInChildren<engine::Button>();
        return std::ranges::any_of(buttons, [](const auto* button) { return button->Owner().Name() == "lockBtn"; });
    };
    // Once the first room is built its lock button is gone, and the next room offers one.
    EXPECT_FALSE(offersToBuild(FirstRoom));
    EXPECT_TRUE(offersToBuild(FirstRoom + 1));
}

TEST_F(BattleFlowTest, ACardFadesAsItLeavesTheRowAndStaysGoneFarAboveIt) {
    EnterEmptyField();
    UIBattleCard& card = *Hand().front();
    const engine::Vec2 start = engine::ScreenRectOf(card.Owner().Require<engine::UiRect>()).Center();
    engine::Input().Press(start);
    Tick();
    // Takes a depth on the field and turns it into a screen point, so the test doesn't depend on
    // the screen's size. Two frames pass before the card's scale and alpha are read.
    const auto dragTo = [&](float z) {
        engine::Input().Move(CustomCameraController::Instance()->mainCam->WorldToScreenPoint({0, 0, z}));
        Tick(2);
        return std::pair(card.GetTransform().LocalScale().x, card.Owner().Require<engine::CanvasGroup>().Alpha());
    };
    const auto [nearScale, nearAlpha] = dragTo(-15);
    EXPECT_GT(nearScale, 0);
    EXPECT_GT(nearAlpha, 0);
    // Far over the enemy's half: not turned over and grown again.
    for (const float z : {5.0f, 15.0f}) {
        SCOPED_TRACE(z);
        // Both must stop at exactly 0; a scale that ran on below it would show the card mirrored.
        EXPECT_EQ(dragTo(z), std::pair(0.0f, 0.0f));
    }
    // Released far beyond the field, the card places nothing and is back at full scale after one
    // frame.
    engine::Input().Release(CustomCameraController::Instance()->mainCam->WorldToScreenPoint({0, 0, 15}));
    Tick();
    EXPECT_EQ(card.GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(UnitsOf(Faction::Player).empty());
}

// Joins the helpers of BattleFlowTest with a screen size for each run; the tests of BattleFlowTest
// itself aren't repeated.
class BattleOnAWideScreenTest : public BattleFlowTest, public testing::WithParamInterface<engine::Vec2i> {};

TEST_P(BattleOnAWideScreenTest, TheCardsStandApartAndEachShowsItsLevel) {
    const engine::Vec2i size = engine::Screen().Size();
    const engine::Vec2i wide = GetParam();
    // Set before the battle is entered, so that the hand is laid out for this screen from the
    // start.
    engine::Screen().SetSize(wide);
    Tick();
    EnterEmptyField();
    // Confirms that the chosen screens are past the threshold: 708 by 1000 gives 0.708, only just
    // over 0.7.
    ASSERT_GT(CustomCameraController::Instance()->mainCam->Aspect(), 0.7f);
    auto hand = Hand();
    std::erase_if(hand, [](const UIBattleCard* card) { return !card->Owner().ActiveInHierarchy(); });
    ASSERT_EQ(hand.size(), 4U);
    // The spacing is negative, so the layout makes neighbours overlap; how far they may do so is
    // what the checks below measure.
    EXPECT_EQ(hand.front()->Owner().Parent()->Require<engine::HorizontalLayout>().Spacing(), -500);
    const auto rectOf = [](const engine::SceneObject& object) {
        return engine::ScreenRectOf(object.Require<engine::UiRect>());
    };
    // Sorted by left edge, so that the entry at i + 1 is the neighbour to the right, whatever
    // order the hand itself keeps.
    std::ranges::sort(hand, {}, [&](const UIBattleCard* card) { return rectOf(card->Owner()).Min().x; });
    for (std::size_t i = 0; i < hand.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Rect card = rectOf(hand[i]->Owner());
        EXPECT_GE(card.Min().x, 0);
        EXPECT_LE(card.Max().x, static_cast<float>(wide.x));
        const engine::SceneObject* lvText = hand[i]->Owner().Find("aniNode/lvText");
        ASSERT_TRUE(lvText);
        const engine::Rect level = rectOf(*lvText);
        EXPECT_GE(level.Min().x, card.Min().x);
        EXPECT_LE(level.Max().x, card.Max().x);
        // The card to the right is drawn over this one: it must leave this card and its level in sight.
        if (i + 1 < hand.size()) {
            const float next = rectOf(hand[i + 1]->Owner()).Min().x;
            EXPECT_LE(card.Max().x, next);
            EXPECT_LE(level.Max().x, next);
        }
    }
    engine::Screen().SetSize(size);
    Tick();
}

// Just past the aspect that draws the cards together, where they have the least room, and a square screen.
INSTANTIATE_TEST_SUITE_P(Screens, BattleOnAWideScreenTest,
                         testing::Values(engine::Vec2i{708, 1000}, engine::Vec2i{1000, 1000}),
                         [](const auto& screen) { return fmt::format("{}x{}", screen.param.x, screen.param.y); });

TEST_F(BattleFlowTest, ACardGoesOnlyWhereItsRoleMayStandAndPlacesOnlyItsOwnModel) {
    Torvane::Interface().GetModel<CharacterModel>()->Owned(Otter).setZone = 1;
    EnterEmptyField();
    const auto roles = Torvane::Interface().GetModel<CharacterModel>();
    const auto at = [](float z) {
        return engine::PointerEvent{.position =
                                        CustomCameraController::Instance()->mainCam->WorldToScreenPoint({1, 0, z})};
    };
    const auto otter = roles->GetOneCharacterFull(Otter);
    for (const float forbidden : {-1.0f, 5.0f, -12.0f}) {
        // Each drag first passes over z = -5, where the role may stand. The release must be judged
        // by its own place, not by the last one dragged over.
        field->CardDragging(otter, at(-5));
        field->CardEndDrag(otter, at(forbidden));
    }
    // The drags before were Otter's, so releasing role 2 at a permitted place must not put
    // anything on the field.
    field->CardEndDrag(roles->GetOneCharacterFull(2), at(-5));
    EXPECT_TRUE(UnitsOf(Faction::Player).empty());
    EXPECT_EQ(Energy(), "5");

    const int id = Hand().front()->cardID;
    DragCard(*Hand().front(), 2, -6);
    ASSERT_EQ(UnitsOf(Faction::Player).size(), 1);
    EXPECT_EQ(UnitsOf(Faction::Player).front()->id, id);
    EXPECT_LT(glm::distance(UnitsOf(Faction::Player).front()->Position(), {2, 0, -6}), 0.2f);
    // The successor is dealt into the same place in the hand, so the front card now carries
    // another ID.
    EXPECT_NE(Hand().front()->cardID, id);
}

TEST_F(BattleFlowTest, TheHandRunsDownAndLosingTheLastUnitLosesAtOnce) {
    EnterEmptyField();
    field->SetCanUpdate(false);
    std::vector<std::string> energy;
    std::vector<std::size_t> handSizes;
    while (!Hand().empty() && energy.size() < 8) {
        DragCard(*Hand().front(), 0, -5);
        energy.push_back(Energy());
        handSizes.push_back(Hand().size());
        // With no energy left, the longer wait lets one more point come in, enough for the next
        // card.
        TickFor(energy.back() == "0" ? 5 : 2.5f);
    }
    // A card costs one point. The fifth reading stays at 1 because a point came in before it, and
    // the last two plays each spend a point just regained: 5 + 3 - 8 = 0.
    EXPECT_THAT(energy, ElementsAre("4", "3", "2", "1", "1", "0", "0", "0"));
    // Eight cards in all: the first four plays are refilled from the deck, and then the hand
    // shrinks.
    EXPECT_THAT(handSizes, ElementsAre(4, 4, 4, 4, 3, 2, 1, 0));
    EXPECT_TRUE(hud->Owner().Find("safe/allUsedTxt")->ActiveSelf());

    // Goes over a copy, because a unit that dies leaves the list. The verdict must stay empty
    // until the last one falls.
    for (const auto& unit : EntityList(UnitsOf(Faction::Player))) {
        EXPECT_EQ(Verdict(), "");
        unit->SufferDamage(1e6f);
    }
    // No frame has passed since the last death: this loss is settled at once, unlike a castle's
    // fall.
    EXPECT_EQ(Verdict(), "50005");
    EXPECT_FALSE(IsRoomBuilt());
}

TEST_F(BattleFlowTest, ARoleWithoutAModelIsNeverDealtAndTheLastUnitStillLoses) {
    const auto roles = Torvane::Interface().GetModel<CharacterModel>();
    const int lost = roles->BattleList().at(2);
    // The model has to be gone before the battle is entered, since the hand is dealt then.
    roles->Owned(lost).anim = 0;
    EnterEmptyField();
    field->SetCanUpdate(false);
    std::set<int> dealt;
    for (int drag = 0; !Hand().empty() && drag < 10; ++drag) {
        for (const UIBattleCard* card : Hand()) dealt.insert(card->cardID);
        DragCard(*Hand().front(), 0, -5);
        TickFor(5);
    }
    EXPECT_TRUE(Hand().empty());
    // Every other role of the line-up must have been shown, so the missing one leaves no gap in
    // the deal.
    EXPECT_EQ(dealt.size(), roles->BattleList().size() - 1);
    EXPECT_FALSE(dealt.contains(lost));

    for (const auto& unit : EntityList(UnitsOf(Faction::Player))) unit->SufferDamage(1e6f);
    // A role that can't be dealt must not count as a card still to come, or this loss would be
    // held back.
    EXPECT_EQ(Verdict(), "50005");
}

TEST_F(BattleFlowTest, RolesWithoutAModelLeaveAHandWithNothingLeftToDealAndTheFieldIsStillSetUp) {
    const auto roles = Torvane::Interface().GetModel<CharacterModel>();
    const std::vector<int> lineUp = roles->BattleList();
    ASSERT_GT(lineUp.size(), 4);
    // More roles go than the undealt part of the deck can stand in for, so some leave the hand itself before any card
    // of it has started.
    const int kept = lineUp.front();
    for (const int id : lineUp | std::views::drop(1)) roles->Owned(id).anim = 0;
    EnterBattle();
    // With the waves stopped, the opponent counted below can only be the one that the test sends.
    Get<SpawnSystem>().StopSpawn();
    TickFor(1.2f);
    const auto hand = Hand();
    ASSERT_EQ(hand.size(), 1);
    EXPECT_EQ(hand.front()->cardID, kept);

    Torvane::Interface().SendEvent(GenerateOpponentEvent{Scrapper, 1, 1, 1});
    EXPECT_EQ(UnitsOf(Faction::Opponent).size(), 1);
    DragCard(*hand.front(), 0, -5);
    EXPECT_EQ(UnitsOf(Faction::Player).size(), 1);
    EXPECT_TRUE(Hand().empty());
}

TEST_F(BattleFlowTest, OnlyAUnitThatTakesTheFieldSpendsItsCardUntilTheSettlementTakesTheHand) {
    const auto roles = Torvane::Interface().GetModel<CharacterModel>();
    EnterEmptyField();
    field->SetCanUpdate(false);
    const auto cardOf = [&](int id) {
        const auto hand = Hand();
        // Dereferenced without a check, so the ID must be one that the hand holds at the moment.
        return *std::ranges::find(hand, id, &UIBattleCard::cardID);
    };
    const int broken = Hand().at(0)->cardID;
    // Without a skill the unit can't take the field, so the drop must leave both the card and the
    // energy alone.
    roles->Owned(broken).Skill = 0;
    DragCard(*cardOf(broken), 0, -5);
    EXPECT_TRUE(UnitsOf(Faction::Player).empty());
    EXPECT_EQ(Energy(), "5");
    EXPECT_EQ(Hand().at(0)->cardID, broken);

    // Its successor is dealt to the same card while the release is being handled.
    UIBattleCard& played = *cardOf(Hand().at(1)->cardID);
    DragCard(played, 0, -5);
    ASSERT_EQ(UnitsOf(Faction::Player).size(), 1);
    EXPECT_EQ(Energy(), "4");
    TickFor(5.5f);
    DragCard(played, 1, -5);
    EXPECT_EQ(UnitsOf(Faction::Player).size(), 2);

    // Between the castle's fall and the settlement a card still goes, though nothing ticks any more.
    TickFor(5.5f);
    CastleOf(Faction::Opponent).SufferDamage(1e6f);
    TickFor(0.5f);
    DragCard(*Hand().back(), -1, -5);
    EXPECT_EQ(UnitsOf(Faction::Player).size(), 3);
    // Together with the 0.5 seconds above this makes 1.6, just past the settlement, which also
    // empties the hand.
    TickFor(1.1f);
    EXPECT_EQ(Verdict(), "50004");
    EXPECT_TRUE(Hand().empty());
}

TEST_F(BattleFlowTest, ASecondTapOnTheWayBackLeavesNoCurtainOverTheMap) {
    EnterEmptyField();
    const auto back = [this] {
        const engine::Vec2 centre =
            engine::ScreenRectOf(hud->Owner().Find("safe/btnBack")->Require<engine::UiRect>()).Center();
        engine::Input().Press(centre);
        Tick();
        engine::Input().Release(centre);
        Tick();
    };
    back();
    // The second tap arrives while the first is already leading back, and must not leave a second
    // loading curtain that nobody removes.
    back();
    ASSERT_TRUE(TickUntil([] { return SceneController::Instance()->CurrentScene() == "Zone_1"; }));
    TickFor(2);
    EXPECT_FALSE(engine::Scenes().FindObject(UIMgr::LoadingAniName));
}

TEST_F(BattleFlowTest, AMapThatFailsToCompleteOffersAnotherTryInsteadOfABlankScreen) {
    EnterEmptyField();
    Get<BattleSystem>().FromBattleBackMain();
    // Stops as soon as the map's controller exists, which is before the map has been completed.
    ASSERT_TRUE(TickUntil([] { return engine::Scenes().FindComponent<RoomListController>() != nullptr; }));
    // Its rooms can't be built without it.
    engine::Destroy(engine::Scenes().FindComponent<RoomListController>()->Owner());
    ASSERT_TRUE(TickUntil([] { return engine::Scenes().Find("Zone_1") == nullptr; }));
    log.Take();

    // The failed map has been unloaded, but the change isn't over: the battle still counts as
    // current and the controller stays busy until the retry succeeds.
    EXPECT_EQ(SceneController::Instance()->CurrentScene(), "BattleScene");
    EXPECT_TRUE(SceneController::Instance()->IsBusy());
    const engine::SceneObject* retry = engine::Scenes().FindObject("btnAction");
    ASSERT_TRUE(retry && retry->ActiveInHierarchy());
    engine::Input().Press(engine::ScreenRectOf(retry->Require<engine::UiRect>()).Center());
    Tick();
    engine::Input().Release(engine::ScreenRectOf(retry->Require<engine::UiRect>()).Center());
    ASSERT_TRUE(TickUntil([] { return SceneController::Instance()->CurrentScene() == "Zone_1"; }));
    TickFor(1.5f);
    EXPECT_FALSE(engine::Scenes().FindObject(UIMgr::LoadingAniName));
    EXPECT_TRUE(UIMgr::Instance().GetPanel<UIMainPanel>());
}

TEST_F(BattleFlowTest, TheSameSeedGivesTheSameBattle) {
    const auto fight = [&] {
        // Seeded before the battle is entered, so that random draws made on the way in repeat as
        // well.
        engine::SeedRandom(7);
        EnterBattle(103);
        TickFor(1.5f);
        for (int card = 0; card < 4; ++card) {
            DragCard(*Hand().front(), 0, -5);
            TickFor(4);
        }
        std::vector<std::tuple<int, float, float, float>> seen;
        for (const Faction side : {Faction::Player, Faction::Opponent}) {
            for (const auto& unit : UnitsOf(side))
                seen.emplace_back(unit->id, unit->Hp(), unit->Position().x, unit->Position().z);
        }
        return seen;
    };
    const auto first = fight();
    // The first game is gone before the second starts, so the second run can't lean on state left
    // over from it.
    game.reset();
    Restart();
    EnterMap();
    EXPECT_EQ(fight(), first);
    // Two runs without any units would also compare equal.
    EXPECT_FALSE(first.empty());
}

TEST_F(BattleFlowTest, TheStartingLineUpWinsEachMapsFirstBattleButNotTheBoss) {
    for (const auto& [battle, verdict] : {std::pair{101, "50004"}, {201, "50004"}, {301, "50004"}, {106, "50005"}}) {
        SCOPED_TRACE(battle);
        EnterBattle(battle);
        const double seconds = PlayGreedily();
        EXPECT_EQ(Verdict(), verdict);
        // The range includes the opening wait, and it applies to the lost boss battle too.
        EXPECT_THAT(seconds, testing::AllOf(testing::Ge(30), testing::Le(90)));
        Leave();
        TickFor(1.5f);
    }
}

TEST_F(BattleFlowTest, APlayerWhoPlacesNoCardLosesOnEveryMap) {
    for (const int battle : {101, 201, 301}) {
        SCOPED_TRACE(battle);
        EnterBattle(battle);
        EXPECT_TRUE(TickUntil([&] { return !Verdict().empty(); }, 90));
        EXPECT_EQ(Verdict(), "50005");
        Leave();
        TickFor(1.5f);
    }
}

TEST_F(BattleFlowTest, ALevelledLineUpBeatsEveryBoss) {
    const auto roles = Torvane::Interface().GetModel<CharacterModel>();
    for (const int battle : {106, 206, 306}) {
        // Six levels above the boss's own: a boss of level 10 would meet a line-up of level 16.
        // The roles keep their level after the battle, so each round sets it anew before entering.
        const int level = RowOf<BattleMonsterTemplate>(battle)->level + 6;
        for (const int id : roles->BattleList()) roles->Owned(id).Level.Value(level);
        EnterBattle(battle);
        // The battle is played inside this check, so it has to come before the verdict is read.
        EXPECT_LT(PlayGreedily(), 90) << battle;
        EXPECT_EQ(Verdict(), "50004") << battle;
        Leave();
        TickFor(1.5f);
    }
}

}  // namespace
}  // namespace torvane
