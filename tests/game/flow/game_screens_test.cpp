#include "game/common/game_screens.hpp"

#include "engine/scene/scenes.hpp"
#include "game/common/torvane.hpp"
#include "game/economy/room_commands.hpp"
#include "game/economy/room_system.hpp"
#include "game/economy/user_system.hpp"
#include "native/purchases/iap_system.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/game_test.hpp"
#include "ui/main/ui_main_panel.hpp"
#include "ui/overlays/ui_follow_panel.hpp"
#include "ui/rewards/ui_get_items_panel.hpp"

namespace torvane {
namespace {

using GameScreensTest = GameTest;

IGameScreens* MapScreens() {
    return &UIMgr::Instance();
}

// The store may report a purchase left over from the last run as soon as it comes up, while the start-up scene, which
// has no screens, is still the one shown. The player sees what it gave once the map is up, over the map's screens.
TEST_F(GameScreensTest, APurchaseReportedBeforeAnyScreensAreUpShowsItsRewardsOnTheMap) {
    Launch();
    ASSERT_TRUE(TickUntil([&] { return log.Contains("====> AB模块初始化完成"); }));
    ASSERT_EQ(IGameScreens::Shown(), nullptr);
    auto& rules = Torvane::Interface();
    const int gems = rules.GetSystem<UserSystem>()->GetGem();
    const std::string_view separator = ORVIK::IAPSystem::IAP_ACTION_MESSAGE_SEPARATOR;
    for (int purchase = 0; purchase < 2; ++purchase)
        rules.GetSystem<ORVIK::IAPSystem>()->OnNativeCallback(fmt::format("12110{0}0{0}1001", separator));
    EXPECT_EQ(rules.GetSystem<UserSystem>()->GetGem(), gems + 160);

    ASSERT_TRUE(TickUntil([] { return !SceneController::Instance()->CurrentScene().empty(); }));
    TickFor(1.5f);
    EXPECT_EQ(IGameScreens::Shown(), MapScreens());
    const auto main = UIMgr::Instance().GetPanel<UIMainPanel>();
    const auto rewards = UIMgr::Instance().GetPanel<UIGetItemsPanel>();
    ASSERT_TRUE(main);
    ASSERT_TRUE(rewards);
    EXPECT_GT(rewards->sortingLayer, main->sortingLayer);
    const engine::SceneObject* list = rewards->Owner().Find("dialog/list/listRoot");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ChildCount(), 3) << "the template and both purchases";
    EXPECT_TRUE(UIMgr::Instance().GetPanel<UIFollowPanel>());
}

// With no screens up there is no badge to refresh and no curtain to close. A manager made for the occasion would have
// neither: its badge refresh would find no follow panel, and its curtain could not be found to close, so the map
// change behind it would never run. The rules go ahead without the screens, and keep what they did.
TEST_F(GameScreensTest, WithNoScreensUpABuildAndAMapChangeGoAheadAndAreSaved) {
    Launch();
    ASSERT_TRUE(TickUntil([&] { return log.Contains("====> AB模块初始化完成"); }));
    ASSERT_EQ(IGameScreens::Shown(), nullptr);
    auto& rules = Torvane::Interface();
    auto& rooms = *rules.GetSystem<RoomSystem>();
    const int room = rooms.GetNextUnlockRoom();
    rules.SendCommand(RoomUnlockCmd(room, GiantNum()));
    EXPECT_TRUE(rooms.GetRoomIsUnlock(room));
    rules.SendCommand(GotoNextMapCmd());
    EXPECT_EQ(rooms.GetCurMapId(), 2);

    ASSERT_TRUE(TickUntil([] { return !SceneController::Instance()->CurrentScene().empty(); }));

    game.reset();
    Launch();
    ASSERT_TRUE(TickUntil([] { return !SceneController::Instance()->CurrentScene().empty(); }));
    EXPECT_EQ(SceneController::Instance()->CurrentScene(), "Zone_2") << "the next start opens the saved map";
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
