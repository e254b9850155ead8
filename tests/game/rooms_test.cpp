/*
 * Checks the life of a room: it is bought, given a worker, earns over time, is collected from and
 * levelled up, and is left behind when the map changes. Commands go through Send and pay with the
 * player's money, while direct calls such as UnlockRoom and UpdateIncome set a scene without
 * paying or waiting for frames. Text and Waiting print offers and uncollected income, so that
 * amounts are compared in the form NumText gives them.
 */
#include "game/economy/room_commands.hpp"
#include "game/economy/room_model.hpp"
#include "game/game_test.hpp"
#include "game/roles/role_commands.hpp"

namespace torvane {
namespace {

using testing::ElementsAre;
using RoomsTest = GameTest;

std::string Text(const RoomUpgradeInfo& info) {
    return fmt::format("+{} for {} earns {}", info.levels, info.cost.NumText(), info.nextIncome.NumText());
}

std::string Waiting(const RoomDataS& room) {
    return fmt::format("{} at {}", room.TotalIncome.Value().NumText(), room.CurTime.Value());
}

TEST_F(RoomsTest, ARefusedPurchaseOrLevelUpKeepsTheMoney) {
    SetMoney("500");
    const int level = Characters().GetCharacterLevel(1);
    // The 500 covers each price given here, so it is the unknown room or the 1000 levels that
    // cause the refusal, and the check must come before any money is taken.
    EXPECT_THROW(Send(RoomUnlockCmd(99, GiantNum("50"))), std::out_of_range);
    EXPECT_THROW(Send(RoomUpgradeCmd(99, GiantNum("9"), GiantNum("50"), 1)), std::out_of_range);
    EXPECT_THROW(Send(RoleUpgradeLvCmd(1, GiantNum("50"), 1000)), std::exception);
    EXPECT_EQ(Money(), "500");
    EXPECT_EQ(Characters().GetCharacterLevel(1), level);
}

TEST_F(RoomsTest, AreBoughtInOrderAtTheirPrices) {
    EXPECT_EQ(Rooms().GetRoomUnlockCostById(12).NumText(), "170");
    Send(RoomUnlockCmd(12, Rooms().GetRoomUnlockCostById(12)));
    EXPECT_FALSE(Rooms().Room(12).IsBuild.Value());
    EXPECT_EQ(SavedThisFrame(), "");

    // Queried before the purchase and read after it: the record follows the rooms and is not a
    // snapshot.
    const auto record = Game().SendQuery(RoomDataQuery());
    Send(RoomUnlockCmd(11, Rooms().GetRoomUnlockCostById(11)));
    EXPECT_EQ(Money(), "0");
    EXPECT_EQ(SavedThisFrame(), "s_room,s_user");
    EXPECT_TRUE(record->RoomsData[0]->IsBuild);
    EXPECT_EQ(Rooms().GetNextUnlockRoom(), 12);
    EXPECT_EQ(Rooms().GetRoomBattleId(12), "8");
    Rooms().UnlockRoom(12);
    EXPECT_EQ(Rooms().GetNextUnlockRoom(), -1);
    // Income is per second: room 11 makes 10 in 10 seconds and room 12 makes 100 in 20, so 1 + 5.
    EXPECT_EQ(Rooms().GetAllRoomIncome().NumText(), "6");
}

TEST_F(RoomsTest, EarnOneCycleAndWaitToBeCollected) {
    std::vector<std::vector<int>> effects;
    Game().RegisterEvent<ShowGetIncomeEffect>(
        [&](const ShowGetIncomeEffect& event) { effects.push_back(event.RoomIds); });
    Rooms().UnlockRoom(11);
    TickFor(9.5f);
    Send(RoomGetAllIncomeCmd());
    EXPECT_EQ(SavedThisFrame(), "");

    // 34.5 seconds have passed, enough for three cycles, but without a worker of the needed level
    // the room stops after one and its timer stays full at 10.
    TickFor(25);
    EXPECT_EQ(Waiting(Rooms().Room(11)), "10 at 10");
    EXPECT_EQ(Waiting(Rooms().Room(12)), "0 at 0");
    Send(RoomGetIncomeCmd(11));
    EXPECT_EQ(Money(), "60");
    EXPECT_EQ(Waiting(Rooms().Room(11)), "0 at 0");

    Rooms().UnlockRoom(12);
    TickFor(21);
    Send(RoomGetAllIncomeCmd());
    EXPECT_EQ(Money(), "170");
    EXPECT_THAT(effects, ElementsAre(ElementsAre(11), ElementsAre(11, 12)));
}

TEST_F(RoomsTest, KeepWorkingOnceTheWorkerHasTheLevel) {
    Rooms().UnlockRoom(11);
    Send(RoomSetWorkerCmd(11, 1));
    EXPECT_FALSE(Rooms().Room(11).IsAutomatic());
    Send(RoleUpgradeLvCmd(1, GiantNum("10"), 1));
    // At 60 a cycle of 10 seconds, 25 seconds pay twice and leave 5 on the timer. Collecting takes
    // the 120 and keeps those 5 seconds.
    Rooms().UpdateIncome(25);
    EXPECT_EQ(Waiting(Rooms().Room(11)), "120 at 5");
    Send(RoomGetIncomeCmd(11));
    EXPECT_EQ(Waiting(Rooms().Room(11)), "0 at 5");

    Send(RoomSetWorkerCmd(12, 1));
    EXPECT_EQ(Rooms().GetRoomWorkerId(11), 0);
    EXPECT_FALSE(Rooms().Room(11).IsAutomatic());
    EXPECT_EQ(Rooms().Room(11).CurIncome.Value().NumText(), "10");
}

TEST_F(RoomsTest, ACycleThatAWorkerShortensBelowItsTimerStillPays) {
    Rooms().UnlockRoom(11);
    Rooms().UpdateIncome(7);
    Send(RoomSetWorkerCmd(11, 2));
    // The timer stood at 7 of 10 when the worker cut the cycle to 5, so it is already past the
    // target. The room still pays one cycle, and the timer ends at the new 5.
    Tick(3);
    EXPECT_EQ(Waiting(Rooms().Room(11)), "10 at 5");
}

TEST_F(RoomsTest, WorkSkillsApplyToTheirJobOrTheirRoom) {
    const std::tuple<int, int, const char*> cases[] = {{11, 1, "30 in 10, 2"},   {11, 2, "10 in 5, 2"},
                                                       {11, 3, "10 in 10, 1"},   {12, 1, "1K in 20, 40"},
                                                       {12, 2, "100 in 20, 10"}, {12, 3, "100 in 5, 40"}};
    // Each text reads income, cycle time, price of the next level. Role 1 raises income in both
    // rooms, from 10 to 30 and from 100 to 1K, while role 3 halves the price in room 11 but
    // shortens the cycle in room 12.
    for (const auto& [roomId, roleId, expected] : cases) {
        Send(RoomSetWorkerCmd(roomId, roleId));
        const RoomDataS& room = Rooms().Room(roomId);
        EXPECT_EQ(fmt::format("{} in {}, {}", room.CurIncome.Value().NumText(), room.CurTarTime.Value(),
                              Rooms().GetUpdateNextInfo(roomId, false).cost.NumText()),
                  expected);
    }
}

TEST_F(RoomsTest, OfferAsMuchOfTheBatchAsTheMoneyCovers) {
    const std::tuple<const char*, const char*, int> cases[] = {{"1", "+0 for 2 earns 20", 0},
                                                               {"7", "+1 for 2 earns 20", 1},
                                                               {"79", "+3 for 26 earns 80", 1},
                                                               {"1M", "+4 for 80 earns 160", 4}};
    // Levels cost 2, 6, 18 and 54, and each doubles the income. 79 pays for three of them, 26 in
    // all, but falls one short of the 80 for the batch of four, so the badge shows a single level;
    // with 1M it shows all four.
    for (const auto& [money, offer, badgeLevels] : cases) {
        SetMoney(money);
        EXPECT_EQ(Text(Rooms().GetUpdateNextInfo(11, true)), offer);
        EXPECT_EQ(Rooms().GetUpdateNextInfoForFollowUI(11).levels, badgeLevels);
    }
    EXPECT_EQ(Text(Rooms().GetUpdateNextInfo(11, false)), "+1 for 2 earns 20");

    const RoomUpgradeInfo batch = Rooms().GetUpdateNextInfo(11, true);
    SetMoney("100");
    Send(RoomUpgradeCmd(11, batch.nextIncome, batch.cost, batch.levels));
    // The same offer sent twice: the first takes 80 of the 100, and the 20 left can't pay for the
    // second, so the level stops at 5.
    Send(RoomUpgradeCmd(11, batch.nextIncome, batch.cost, batch.levels));
    EXPECT_EQ(Money(), "20");
    EXPECT_EQ(Rooms().Room(11).RoomLevel.Value(), 5);
    SetMoney("1M");
    // Batches end at levels 5 and 10, so from level 5 the next one holds five levels.
    EXPECT_EQ(Text(Rooms().GetUpdateNextInfo(11, true)), "+5 for 19.6K earns 5.12K");
}

TEST_F(RoomsTest, TheMapChangeGoesToTheNextRowAndIsRefusedOnTheLast) {
    Rooms().UnlockRoom(12);
    Send(GotoNextMapCmd());
    EXPECT_EQ(Money(), "0");
    Tick();
    StartGame();
    EXPECT_EQ(Rooms().GetCurRoomMapSceneName(), "Zone_5");
    // Room 12 was unlocked on the map just left, and is for sale again here.
    EXPECT_EQ(Rooms().GetNextUnlockRoom(), 12);
    EXPECT_EQ(Tasks().ActiveTasks[0]->ID, "a");
    EXPECT_TRUE(Tasks().GetTaskById("c")->IsFinish.Value());

    SetMoney("7");
    Send(GotoNextMapCmd());
    EXPECT_EQ(Money(), "7");
    EXPECT_EQ(Rooms().GetCurRoomMapSceneName(), "Zone_5");
}

}  // namespace
}  // namespace torvane
