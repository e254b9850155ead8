#include "game/common/game_screens.hpp"

#include "engine/scene/scenes.hpp"
#include "game/common/torvane.hpp"
#include "game/economy/room_commands.hpp"
#include "game/economy/room_system.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/game_test.hpp"
#include "ui/overlays/ui_follow_panel.hpp"

namespace torvane {
namespace {

using GameScreensTest = GameTest;

IGameScreens* MapScreens() {
    return &UIMgr::Instance();
}

TEST_F(GameScreensTest, ASecondManagerLeavesTheScreensToTheMapsOwn) {
    EnterMap();
    engine::SceneObject::Create("second").AddComponent<UIMgr>();
    Tick();
    EXPECT_EQ(IGameScreens::Shown(), MapScreens());
    EXPECT_TRUE(log.Contains("Destroy unused instances of"));
}

TEST_F(GameScreensTest, ABadgeThatIsNotThereIsLeftOut) {
    EnterMap();
    auto& rules = Torvane::Interface();
    IGameScreens::Shown()->RefreshRoomFollow(-1);
    UIMgr::Instance().Close<UIFollowPanel>();
    rules.SendCommand<RoomShowNextLockUICmd>();
    IGameScreens::Shown()->RefreshRoomFollow(rules.GetSystem<RoomSystem>()->RoomIdSeq.front());
    TickFor(1);
    EXPECT_FALSE(UIMgr::Instance().GetPanel<UIFollowPanel>());
}

}  // namespace
}  // namespace torvane
