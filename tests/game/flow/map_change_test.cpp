#include "game/common/torvane.hpp"
#include "game/economy/room_commands.hpp"
#include "game/economy/room_system.hpp"
#include "game/economy/user_system.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/game_test.hpp"

namespace torvane {
namespace {

using MapChangeTest = GameTest;

// The map changes behind the curtain: the new street must not show before its rooms and tasks are the new map's, and
// the files must hold the new map before its scene is loaded.
TEST_F(MapChangeTest, TheNextStreetComesUpBehindTheCurtainWithNoMoneyAndAllItsRoomsToBuild) {
    EnterMap();
    auto& rules = Torvane::Interface();
    auto& rooms = *rules.GetSystem<RoomSystem>();
    rules.GetSystem<UserSystem>()->UserData().Money.Value(GiantNum("5K"));

    rules.SendCommand(GotoNextMapCmd());
    EXPECT_EQ(rooms.GetCurMapId(), 1) << "the curtain closes first";
    EXPECT_TRUE(UIMgr::Instance().UIRoot().Find(UIMgr::LoadingAniName));

    ASSERT_TRUE(TickUntil([] { return SceneController::Instance()->CurrentScene() == "Zone_2"; }));
    TickFor(1.5f);
    EXPECT_EQ(rules.GetSystem<UserSystem>()->GetMoney().NumText(), "0");
    EXPECT_EQ(rooms.GetNextUnlockRoom(), rooms.RoomIdSeq.front());
    EXPECT_FALSE(UIMgr::Instance().UIRoot().Find(UIMgr::LoadingAniName)) << "and opens on the new street";

    game.reset();
    Launch();
    ASSERT_TRUE(TickUntil([] { return !SceneController::Instance()->CurrentScene().empty(); }));
    EXPECT_EQ(SceneController::Instance()->CurrentScene(), "Zone_2");
}

}  // namespace
}  // namespace torvane
