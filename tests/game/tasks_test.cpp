/*
 * Checks how tasks gather progress, finish, pay and make room for the next one. Progress comes in
 * from ordinary play, such as upgrading rooms, training roles or earning money, and from
 * TaskActiveSetCmd for fights. TaskGetRewardCmd then pays a finished task and puts its successor
 * into the same slot. The tests start the game again in between, so that the state they check has
 * been through the save.
 */
#include "game/common/game_util.hpp"
#include "game/economy/room_commands.hpp"
#include "game/game_test.hpp"
#include "game/roles/role_commands.hpp"
#include "game/shop/item_commands.hpp"
#include "game/tasks/task_commands.hpp"
#include "game/tasks/task_model.hpp"

namespace torvane {
namespace {

using TasksTest = GameTest;

TEST_F(TasksTest, EachTypeFinishesPaysAndRefillsItsSlot) {
    const auto upgradeRoom = [](int roomId, int levels) { Send(RoomUpgradeCmd(roomId, {}, {}, levels)); };
    const auto train = [](int roleId, int levels) { Send(RoleUpgradeLvCmd(roleId, {}, levels)); };
    const auto fight = [] { Send(TaskActiveSetCmd(GG::TaskType::Fight, 1)); };
    // The order of the rows matters: a task comes up once the one before it in its slot is
    // claimed, so "street" needs "room" to be paid first. Slot 2 goes through room, street, train,
    // crew and gain. The step in nearly must leave the task unfinished, even where it also works
    // on another room.
    const struct {
        const char* id;
        int slot;
        std::function<void()> nearly;
        std::function<void()> finish;
    } tasks[] = {
        {"room", 2, [&] { upgradeRoom(11, 2), upgradeRoom(12, 1), Rooms().UnlockRoom(11); },
         [&] { upgradeRoom(12, 1); }},
        {"street", 2, [&] { upgradeRoom(11, 2); }, [&] { upgradeRoom(11, 1); }},
        {"train", 2, [&] { train(1, 1); }, [&] { train(1, 1); }},
        {"crew", 2, [&] { train(1, 1); }, [&] { train(2, 2); }},
        {"fight", 0, fight, fight},
        {"earn", 1, [] { User().AddMoney(GiantNum("994")); }, [] { User().AddMoney(GiantNum("5")); }},
        {"gain", 2, [] { Send(ItemGetCmd(2002, 29)); }, [] { Send(ItemGetCmd(2002, 1)); }},
        {"spend", 0, [] { User().CostMetal(GiantNum("24")), User().CostMetal(GiantNum("99")); },
         [] { User().CostMetal(GiantNum("1")); }},
    };

    int claimed = 0;
    for (const auto& task : tasks) {
        SCOPED_TRACE(task.id);
        ASSERT_EQ(Tasks().GetTaskIdxById(task.id), task.slot);
        task.nearly();
        EXPECT_FALSE(Tasks().GetTaskById(task.id)->IsFinish.Value());
        task.finish();
        EXPECT_THAT(SavedThisFrame(), testing::HasSubstr("s_task"));
        // The task is looked up anew after the start, so a finish that was held in memory but not
        // saved would fail here.
        StartGame();
        EXPECT_TRUE(Tasks().GetTaskById(task.id)->IsFinish.Value());

        bool refreshed = false;
        Send(TaskGetRewardCmd(task.id, [&] { refreshed = true; }));
        EXPECT_TRUE(refreshed);
        EXPECT_EQ(Tasks().GetTaskTotalProgress().done, ++claimed);
    }

    // Claiming again must pay nothing, and refreshing slots that have no successor must leave
    // their claimed tasks in place. A second payment would show in the gem total.
    Send(TaskGetRewardCmd("spend"));
    for (int slot = 0; slot < TaskModel::SlotCount; ++slot) Tasks().TaskRefreshToNext(slot);
    GameUtil::SaveAllGameData();
    Tick();
    StartGame();
    EXPECT_EQ(User().GetGem(), 255) << "each reward once";
    EXPECT_EQ(Tasks().GetTaskTotalProgress().done, Tasks().GetTaskTotalProgress().total) << "the file was taken";
    for (const auto& slot : Tasks().ActiveTasks) EXPECT_TRUE(slot->GetReward.Value());
}

TEST_F(TasksTest, ProgressStopsAtTheLargestCountAndAFinishedTaskStaysFinished) {
    constexpr int Largest = std::numeric_limits<int>::max();
    Send(TaskActiveSetCmd(GG::TaskType::Fight, Largest));
    // Adding Largest to itself would overflow an int, so the count has to stay at the limit.
    Send(TaskActiveSetCmd(GG::TaskType::Fight, Largest));
    EXPECT_EQ(Tasks().GetTaskById("fight")->CurNum.Value(), Largest);
    GameUtil::SaveAllGameData();
    Tick();
    StartGame();
    EXPECT_EQ(Tasks().GetTaskById("fight")->CurNum.Value(), Largest);
    EXPECT_TRUE(Tasks().GetTaskById("fight")->IsFinish.Value());
}

TEST_F(TasksTest, AFightIsDoneOnceNoRoomIsLeftToFightFor) {
    Rooms().UnlockRoom(12);
    Send(GotoNextMapCmd());
    ASSERT_EQ(Tasks().GetTaskIdxById("a"), 0);
    // No fight is reported in this test: taking the last room is what finishes "a", and the finish
    // has to be saved like one that was fought for.
    Send(RoomUnlockCmd(12, {}));
    EXPECT_TRUE(Tasks().GetTaskById("a")->IsFinish.Value());
    EXPECT_TRUE(Tasks().GetTaskById("b")->IsFinish.Value()) << "a bought room counts its level";
    EXPECT_THAT(SavedThisFrame(), testing::HasSubstr("s_task"));

    Send(TaskGetRewardCmd("a"));
    EXPECT_TRUE(Tasks().GetTaskById("d")->IsFinish.Value()) << "a fight that comes up after the last room";
    // The count is filled up too, not just the finished flag.
    EXPECT_EQ(Tasks().GetTaskById("d")->CurNum.Value(), 3);
}

}  // namespace
}  // namespace torvane
