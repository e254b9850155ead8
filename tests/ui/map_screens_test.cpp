#include "game/economy/room_system.hpp"
#include "game/economy/user_system.hpp"
#include "game/roles/character_system.hpp"
#include "game/shop/shop_model.hpp"
#include "game/tasks/task_system.hpp"
#include "ui/main/ui_main_bottom_panel.hpp"
#include "ui/main/ui_main_panel.hpp"
#include "ui/main/ui_main_task_item.hpp"
#include "ui/overlays/ui_follow_panel.hpp"
#include "ui/rooms/ui_build_room_panel.hpp"
#include "ui/rooms/ui_room_panel.hpp"
#include "ui/rooms/ui_room_role_list_panel.hpp"
#include "ui/screen_test.hpp"
#include "ui/shop/ui_shop_panel.hpp"
#include "ui/tasks/ui_task_detail_panel.hpp"
#include "ui/world/custom_camera_controller.hpp"

namespace torvane {
namespace {

constexpr int FishStall = 101;
constexpr int Otter = 1;

class MapScreensTest : public ScreenTest {
protected:
    template <class Panel>
    static Panel& Get() {
        return *UIMgr::Instance().GetPanel<Panel>();
    }

    static RoomSystem& Rooms() { return *Torvane::Interface().GetSystem<RoomSystem>(); }
    static FollowUIRoom& Badge() { return *Get<UIFollowPanel>().RoomFollows().at(FishStall); }
    static engine::Vec3 CameraPosition() {
        return CustomCameraController::Instance()->mainCam->GetTransform().Position();
    }

    void BuildFishStall() {
        Tap(*Open<UIBuildRoomPanel>(FishStall), "btnBuy");
        TickFor(0.5f);
    }

    /// The lines of the tips that follow.
    std::vector<std::string> TipsAfterStaffing(int roleId) {
        Rooms().SetRoomWorkerId(FishStall, roleId);
        TickFor(0.5f);
        std::vector<std::string> lines;
        for (const auto* line : Get<UIRoomTipsPanel>().Owner().GetComponentsInChildren<engine::Text>())
            lines.push_back(line->GetText());
        TickFor(2);
        return lines;
    }
};

TEST_F(MapScreensTest, IncomePerSecondFollowsBuildingAndTheCycle) {
    EXPECT_EQ(TextOf(Get<UIMainPanel>(), "textIncome"), "0/s");
    BuildFishStall();
    EXPECT_EQ(TextOf(Get<UIMainPanel>(), "textIncome"), "3/s");
    Rooms().Room(FishStall).CurTarTime.Value(1);
    EXPECT_EQ(TextOf(Get<UIMainPanel>(), "textIncome"), "10/s");
}

TEST_F(MapScreensTest, UpgradeMarkAnswersForTheNewPrice) {
    BuildFishStall();
    Balances().Money.Value(Rooms().GetUpdateNextInfo(FishStall, false).cost * 2);
    const engine::SceneObject& mark = Shown(Badge(), "canUpgradeTip");
    Tap(*Open<UIRoomPanel>(FishStall), "upgradeBtn");
    EXPECT_EQ(TextOf(Get<UIRoomPanel>(), "levelCur"), "lv.2");
    EXPECT_FALSE(mark.ActiveSelf());
}

TEST_F(MapScreensTest, TipsNameAChangeOfAutomationOnce) {
    const auto characters = Torvane::Interface().GetSystem<CharacterSystem>();
    constexpr int Fox = 3;
    for (const int role : {Otter, Fox}) characters->LevelUp(role, 1);
    BuildFishStall();
    Open<UIRoomPanel>(FishStall);
    EXPECT_FALSE(UIMgr::Instance().GetPanel<UIRoomTipsPanel>());

    const auto mentions = [](const std::vector<std::string>& lines, std::string_view part) {
        return std::ranges::any_of(lines,
                                   [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(mentions(TipsAfterStaffing(Otter), "Manual<sprite=6>Auto"));
    EXPECT_FALSE(mentions(TipsAfterStaffing(Fox), "Manual"));
    EXPECT_TRUE(mentions(TipsAfterStaffing(0), "Auto<sprite=7>Manual"));
}

TEST_F(MapScreensTest, StreetButtonClosesTheRoomScreenAfterTheShopHasHidden) {
    BuildFishStall();
    for (const auto* tab : {"btnShop", "btnStreet"}) Tap(Get<UIMainBottomPanel>(), tab);
    Open<UIRoomPanel>(FishStall);
    Tap(Get<UIMainBottomPanel>(), "btnStreet");
    EXPECT_FALSE(UIMgr::Instance().GetPanel<UIRoomPanel>());
}

TEST_F(MapScreensTest, AShopThatIsShownAgainCoversTheRoomScreen) {
    BuildFishStall();
    for (const auto* tab : {"btnShop", "btnStreet"}) Tap(Get<UIMainBottomPanel>(), tab);
    const auto room = Open<UIRoomPanel>(FishStall);
    Tap(Get<UIMainBottomPanel>(), "btnShop");
    EXPECT_GT(Get<UIShopPanel>().sortingLayer, room->sortingLayer);
}

TEST_F(MapScreensTest, ATaskFinishedWithinTheToleranceOfAmountsCanBeClaimed) {
    Torvane::Interface().GetSystem<UserSystem>()->AddMoney(GiantNum("29.5"));
    Tap(Get<UIMainPanel>(), "id101_idx0");
    TickFor(0.5f);
    Tap(Get<UITaskDetailPanel>(), "btnGetReward");
    EXPECT_EQ(TextOf(Get<UIMainPanel>(), "taskBarText"), "1/18");
}

TEST_F(MapScreensTest, GoToFliesToTheRoomAtTheTasksPosition) {
    CustomCameraController::Instance()->MoveCameraToRoom(FishStall);
    TickFor(1);
    const engine::Vec3 overTheRoom = CameraPosition();
    CustomCameraController::Instance()->MoveCameraToRoom(106);
    TickFor(1);

    Tap(Get<UIMainPanel>(), "id102_idx1");
    TickFor(0.5f);
    Tap(Get<UITaskDetailPanel>(), "btnGoto");
    TickFor(1.5f);
    EXPECT_LT(glm::distance(CameraPosition(), overTheRoom), 0.01f);
}

TEST_F(MapScreensTest, ABarWithNothingToReachStaysEmpty) {
    const auto fillOf = [](const engine::Component& holder, std::string_view name) {
        const auto images = holder.Owner().GetComponentsInChildren<engine::Image>(engine::Inactive::Include);
        return (*std::ranges::find(images, name, [](const auto* image) { return image->Owner().Name(); }))
            ->FillAmount();
    };
    BuildFishStall();
    Rooms().Room(FishStall).CurTarTime.Value(0);
    Rooms().Room(FishStall).CurTime.Value(2);
    EXPECT_EQ(fillOf(Badge(), "circle"), 0);

    const auto& task = Torvane::Interface().GetSystem<TaskSystem>()->ActiveTasks().at(0);
    task->TarNum = 0;
    task->TarStr = GiantNum("0");
    Get<UIMainPanel>().RefreshTask(0);
    task->CurNum.Value(1);
    task->CurStr.Value(GiantNum("1"));
    const auto items = Get<UIMainPanel>().Owner().GetComponentsInChildren<UIMainTaskItem>();
    const auto first =
        std::ranges::find_if(items, [](const auto* item) { return item->Owner().Name().ends_with("_idx0"); });
    ASSERT_NE(first, items.end());
    EXPECT_EQ(fillOf(**first, "taskScrollbar"), 0);
}

TEST_F(MapScreensTest, AShopGroupShowsACellForEachGoodThatARedrawGives) {
    const auto shops = Torvane::Interface().GetModel<ShopModel>();
    std::shared_ptr<ShopDataT> shop;
    for (const auto& row : RowsOf<ShopTemplate>()) {
        if ((shop = shops->GetOneDateT(NumberIn(row->key))) && shop->GoodsArray.size() >= 2) break;
    }
    ASSERT_TRUE(shop);
    const std::vector<int> offered = shop->GoodsArray;
    const auto cellsShown = [&] {
        int shown = 0;
        Get<UIShopPanel>().Owner().Search(engine::Inactive::Skip, [&](engine::SceneObject& object) {
            for (const int good : offered) shown += object.Name() == fmt::format("Item_{}", good);
            return false;
        });
        return shown;
    };
    Tap(Get<UIMainBottomPanel>(), "btnShop");
    const int before = cellsShown();
    for (const std::size_t count : {offered.size() - 1, offered.size() + 1}) {
        Tap(Get<UIMainBottomPanel>(), "btnStreet");
        shop->GoodsArray.assign(count, offered.front());
        Tap(Get<UIMainBottomPanel>(), "btnShop");
        EXPECT_EQ(cellsShown(), before - static_cast<int>(offered.size()) + static_cast<int>(count)) << count;
    }
}

}  // namespace
}  // namespace torvane
