/*
 * Taps through the screens of the first map: room badges, room panels, the task bar and the shop,
 * with the camera that pans beneath them. The tests change the models directly, such as a room's
 * cycle or a shop's list of goods, and then read what the panels show. Shop tests switch between
 * btnShop and btnStreet, because the shop takes up a changed list when it is shown again. Changes
 * on the screen take frames, so a wait often stands between a tap and its check.
 */
#include <set>

#include "engine/audio/audio_system.hpp"
#include "engine/canvas/canvas_scaler.hpp"
#include "engine/platform/screen.hpp"
#include "game/economy/room_system.hpp"
#include "game/economy/user_system.hpp"
#include "game/roles/character_system.hpp"
#include "game/shop/goods_inventory_model.hpp"
#include "game/shop/shop_model.hpp"
#include "game/tasks/task_system.hpp"
#include "ui/core/my_text.hpp"
#include "ui/core/screen_fitting.hpp"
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
#include "ui/world/room_list_controller.hpp"

namespace torvane {
namespace {

constexpr int FishStall = 101;
constexpr int Otter = 1;

class MapScreensTest : public ScreenTest {
protected:
    template <class Panel>
    static Panel& Get() {
        // The panel must be open, as its pointer is followed at once. Tests that ask whether a
        // panel is open call GetPanel themselves.
        return *UIMgr::Instance().GetPanel<Panel>();
    }

    static RoomSystem& Rooms() { return *Torvane::Interface().GetSystem<RoomSystem>(); }
    // The badge exists from the start, before the stall is built; at() throws if the room has
    // none.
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
        // A role of 0 takes the worker away.
        Rooms().SetRoomWorkerId(FishStall, roleId);
        TickFor(0.5f);
        std::vector<std::string> lines;
        for (const auto* line : Get<UIRoomTipsPanel>().Owner().GetComponentsInChildren<engine::Text>())
            lines.push_back(line->GetText());
        // The lines are already copied here. The further two seconds keep these tips apart from
        // those of the next staffing.
        TickFor(2);
        return lines;
    }
};

TEST_F(MapScreensTest, IncomePerSecondFollowsBuildingAndTheCycle) {
    EXPECT_EQ(TextOf(Get<UIMainPanel>(), "textIncome"), "0/s");
    BuildFishStall();
    EXPECT_EQ(TextOf(Get<UIMainPanel>(), "textIncome"), "3/s");
    // Nothing but the length of the cycle changes here, so the step from 3/s to 10/s shows that
    // the text follows the cycle by itself.
    Rooms().Room(FishStall).CurTarTime.Value(1);
    EXPECT_EQ(TextOf(Get<UIMainPanel>(), "textIncome"), "10/s");
}

TEST_F(MapScreensTest, ABadgeThatThePanningBringsUnderATaskLeavesTheTaskItsTap) {
    const auto centreOf = [](const engine::SceneObject& object) {
        return engine::ScreenRectOf(object.Require<engine::UiRect>()).Center();
    };
    const engine::Camera& camera = *CustomCameraController::Instance()->mainCam;
    const auto groundUnder = [&](engine::Vec2 screen) {
        const engine::Ray ray = camera.ScreenPointToRay(screen);
        // The point where the ray meets the ground at y = 0. From a height of 10 with a direction
        // of -0.5 in y, the factor is 20, and 10 - 0.5 * 20 is 0. The camera must look down, or
        // the divisor would be 0.
        return ray.At(-ray.origin.y / ray.direction.y);
    };
    const engine::Vec2 task = centreOf(Shown(Get<UIMainPanel>(), "id101_idx0"));
    const engine::SceneObject& lock = Shown(Badge(), "lockBtn");
    engine::TouchCamera& touch = *CustomCameraController::Instance()->touchCamera;
    // Shifts the view by the way on the ground from the task to the lock. With the lock over 3 and
    // the task over 1, the centre moves by 2, and the task's pixel then shows 3, where the lock
    // is.
    touch.SetCenter(touch.Center() + groundUnder(centreOf(lock)) - groundUnder(task));
    Tick(2);
    // Without this overlap the tap would prove nothing.
    ASSERT_LT(glm::distance(centreOf(lock), task), 10.0f);

    // Goes in as a bare touch at a point, not at a chosen object, so the game itself has to decide
    // between the badge and the task.
    engine::Input().Press(task);
    engine::Input().Release(task);
    TickFor(0.5f);
    EXPECT_TRUE(UIMgr::Instance().GetPanel<UITaskDetailPanel>());
    EXPECT_FALSE(UIMgr::Instance().GetPanel<UIBuildRoomPanel>());
}

TEST_F(MapScreensTest, UpgradeMarkAnswersForTheNewPrice) {
    BuildFishStall();
    // After the upgrade, exactly one old price is left. That would still satisfy a mark that
    // compares with the old price, so the mark goes out only if it uses the new one.
    Balances().Money.Value(Rooms().GetUpdateNextInfo(FishStall, false).cost * 2);
    // Shown finds the mark while it is lit; the reference is kept so that the same object can be
    // checked once it is hidden.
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
    // The three steps build on each other. The first worker turns the room from manual to
    // automatic, the second replaces one on a room that is already automatic, and taking the
    // worker away turns it back.
    EXPECT_TRUE(mentions(TipsAfterStaffing(Otter), "Manual<sprite=6>Auto"));
    EXPECT_FALSE(mentions(TipsAfterStaffing(Fox), "Manual"));
    EXPECT_TRUE(mentions(TipsAfterStaffing(0), "Auto<sprite=7>Manual"));
}

TEST_F(MapScreensTest, TheRoomScreenShowsTheCycleAsItChangesAndFloatsOnlyARiseInIncome) {
    BuildFishStall();
    const auto panel = Open<UIRoomPanel>(FishStall);
    RoomDataS& room = Rooms().Room(FishStall);
    const auto floating = [&] {
        int shown = 0;
        panel->Owner().Search(engine::Inactive::Skip, [&](engine::SceneObject& object) {
            // Adds 1 for each matching name. Returning false keeps the search going, so it counts
            // the matches instead of stopping at the first.
            shown += object.Name().starts_with("incomeUpgrade");
            return false;
        });
        return shown;
    };
    // A worker levelled from the list shortens the cycle without a change of worker.
    room.CurTarTime.Value(1.5f);
    EXPECT_THAT(TextOf(*panel, "incomeTime"), testing::StartsWith("1.50"));

    const GiantNum income = room.CurIncome.Value();
    // One less than before must float nothing. Doubling the first income afterwards is a rise and
    // must float exactly one text.
    room.CurIncome.Value(income - GiantNum("1"));
    EXPECT_EQ(floating(), 0);
    room.CurIncome.Value(income * GiantNum("2"));
    EXPECT_EQ(floating(), 1);
}

TEST_F(MapScreensTest, StreetButtonClosesTheRoomScreenAfterTheShopHasHidden) {
    BuildFishStall();
    // Opens the shop once and hides it again, so that the room screen below is opened with a
    // hidden shop already in place.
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
    // The shop was made before the room screen. If showing it again left its layer alone, it would
    // come back underneath.
    EXPECT_GT(Get<UIShopPanel>().sortingLayer, room->sortingLayer);
}

TEST_F(MapScreensTest, ATaskFinishedWithinTheToleranceOfAmountsCanBeClaimed) {
    Torvane::Interface().GetSystem<UserSystem>()->AddMoney(GiantNum("29.5"));
    Tap(Get<UIMainPanel>(), "id101_idx0");
    TickFor(0.5f);
    Tap(Get<UITaskDetailPanel>(), "btnGetReward");
    // The bar counts claimed tasks, so this step from the tap on the reward button shows that the
    // claim was accepted.
    EXPECT_EQ(TextOf(Get<UIMainPanel>(), "taskBarText"), "1/18");
}

TEST_F(MapScreensTest, GoToFliesToTheRoomAtTheTasksPosition) {
    CustomCameraController::Instance()->MoveCameraToRoom(FishStall);
    TickFor(1);
    // Where a flight to the stall ends, taken as the measure. The flight to room 106 then leads
    // away, so the button has to move the camera back for the last check to hold.
    const engine::Vec3 overTheRoom = CameraPosition();
    CustomCameraController::Instance()->MoveCameraToRoom(106);
    TickFor(1);

    Tap(Get<UIMainPanel>(), "id102_idx1");
    TickFor(0.5f);
    Tap(Get<UITaskDetailPanel>(), "btnGoto");
    TickFor(1.5f);
    EXPECT_LT(glm::distance(CameraPosition(), overTheRoom), 0.01f);
}

TEST_F(MapScreensTest, AFocusedRoomStandsInTheMiddleOfTheViewAndTheZoomComesBackAfterwards) {
    CustomCameraController& cameras = *CustomCameraController::Instance();
    engine::TouchCamera& touch = *cameras.touchCamera;
    const auto middleOf = [&](int roomId) {
        // The camera's centre is a point on the ground, so the room's position is first carried to
        // the ground that lies behind it in the view.
        return touch.GroundBehind(RoomListController::Instance()->GetRoomTrans(roomId)->GetTransform().Position());
    };
    const float street = touch.Zoom();
    cameras.FocusCameraToRoom(FishStall);
    TickFor(1);
    EXPECT_LT(glm::distance(touch.Center(), middleOf(FishStall)), 0.01f);
    const float close = touch.Zoom();
    EXPECT_LT(close, street);
    // While a room is in focus the map can't be dragged; letting go must allow it again.
    EXPECT_FALSE(touch.dragEnabled);
    cameras.UnFocusCameraFromRoom();
    TickFor(1);
    EXPECT_FLOAT_EQ(touch.Zoom(), street);
    EXPECT_TRUE(touch.dragEnabled);

    // A second focus before the first has been let go remembers the zoom of the first.
    cameras.FocusCameraToRoom(FishStall);
    TickFor(1);
    cameras.FocusCameraToRoom(106);
    TickFor(1);
    EXPECT_LT(glm::distance(touch.Center(), middleOf(106)), 0.01f);
    cameras.UnFocusCameraFromRoom();
    TickFor(1);
    // The remembered zoom is the one before the latest focus: letting go of 106 leads back to the
    // close view of the stall, not to the street.
    EXPECT_FLOAT_EQ(touch.Zoom(), close);
}

TEST_F(MapScreensTest, ABarWithNothingToReachStaysEmpty) {
    const auto fillOf = [](const engine::Component& holder, std::string_view name) {
        // Hidden images are included, since a bar may sit in a part that isn't shown. An image of
        // that name must exist under the holder.
        const auto images = holder.Owner().GetComponentsInChildren<engine::Image>(engine::Inactive::Include);
        return (*std::ranges::find(images, name, [](const auto* image) { return image->Owner().Name(); }))
            ->FillAmount();
    };
    BuildFishStall();
    Rooms().Room(FishStall).CurTarTime.Value(0);
    // 2 of 0 would be an endless ratio, which must not show as a full circle.
    Rooms().Room(FishStall).CurTime.Value(2);
    EXPECT_EQ(fillOf(Badge(), "circle"), 0);

    const auto& task = Torvane::Interface().GetSystem<TaskSystem>()->ActiveTasks.at(0);
    // The target is kept as a number and as a large amount. Both are set to 0, so there is nothing
    // to reach whichever of them the bar reads.
    task->TarNum = 0;
    task->TarStr = GiantNum("0");
    Get<UIMainPanel>().RefreshTask(0);
    // Changed after the refresh, so the bar also has to cope with progress that comes in while it
    // is on the screen.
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
    std::string title;
    for (const auto& row : RowsOf<ShopTemplate>()) {
        // Needs two goods at least, so that a list that is one shorter still holds something and a
        // turned list differs from the first.
        if ((shop = shops->GetOneDateT(NumberIn(row->key))) && shop->GoodsArray.size() >= 2) {
            title = std::to_string(row->name);
            break;
        }
    }
    ASSERT_TRUE(shop);
    const std::vector<int> offered = shop->GoodsArray;
    const auto nameOf = [](int good) {
        const auto item = FindRow<ItemTemplate>(RowOf<ShopItemTemplate>(good)->itemId);
        // A good whose item has no row is expected to show "unknown" instead of breaking the list.
        return item ? item->name : std::string("unknown");
    };
    // The group is found by its title, and its cells by their place in its grid, whatever their names.
    const auto shownGoods = [&] {
        engine::SceneObject* grid = nullptr;
        Get<UIShopPanel>().Owner().Search(engine::Inactive::Include, [&](engine::SceneObject& object) {
            const auto* text = object.Name() == "TitleTxt" ? object.GetComponent<MyText>() : nullptr;
            // The title and the grid are siblings, so the way leads from the title's parent down
            // to the grid. Once it is set, the search returns true and stops.
            if (text && text->StringTemplateKey() == title) grid = object.Parent()->Find("Content");
            return grid != nullptr;
        });
        std::vector<std::string> shown;
        for (engine::SceneObject* cell : engine::Ref(grid)->Children()) {
            // Hidden cells are passed over, so neither spare cells nor the blank one count as
            // goods.
            if (cell->ActiveSelf()) shown.push_back(cell->Find("titleTxt")->Require<MyText>().StringTemplateKey());
        }
        return shown;
    };

    // Built while it offers nothing, the group shows no cell, not the blank one that its cells are made of.
    shop->GoodsArray.clear();
    Tap(Get<UIMainBottomPanel>(), "btnShop");
    EXPECT_THAT(shownGoods(), testing::IsEmpty());
    // The same number, one fewer, two more and none, so the group has to keep, drop and add cells
    // and then empty itself.
    for (const std::size_t count : {offered.size(), offered.size() - 1, offered.size() + 2, std::size_t{0}}) {
        Tap(Get<UIMainBottomPanel>(), "btnStreet");
        shop->GoodsArray.clear();
        // Turns the list so that cells also get other goods than before. With three offered goods
        // and a count of 5, the indexes run 2, 0, 1, 2, 0, which repeats goods too; with a count
        // of 2 they are 2 and 0.
        for (std::size_t i = 0; i < count; ++i) shop->GoodsArray.push_back(offered[(i + count) % offered.size()]);
        std::vector<std::string> names;
        for (const int good : shop->GoodsArray) names.push_back(nameOf(good));
        Tap(Get<UIMainBottomPanel>(), "btnShop");
        EXPECT_EQ(shownGoods(), names) << count;
    }
}

TEST_F(MapScreensTest, ADragFromABadgeThatEndsElsewhereNeitherMovesTheMapLaterNorSwallowsTheNextTap) {
    const engine::Vec2 from = engine::ScreenRectOf(Shown(Badge(), "lockBtn").Require<engine::UiRect>()).Center();
    engine::Input().Press(from);
    Tick();
    // The finger leaves the badge before it is lifted, so the release lands on something else.
    engine::Input().Move(from + engine::Vec2(0, 200));
    Tick(2);
    engine::Input().Release(from + engine::Vec2(0, 200));
    Tick();
    // Left on, the flag would let the drag from the badge outlast the finger.
    EXPECT_FALSE(CustomCameraController::Instance()->touchCamera->dragFromUi);
    // The drag was no click, and the next tap is one.
    Tap(Badge(), "lockBtn");
    TickFor(0.5f);
    EXPECT_TRUE(UIMgr::Instance().GetPanel<UIBuildRoomPanel>());
}

TEST_F(MapScreensTest, ABadgeSinksWhileHeldAndComesBackWhenTheFingerDragsTheMap) {
    const engine::Button& button = Shown(Badge(), "lockBtn").Require<engine::Button>();
    const engine::Vec2 from = engine::ScreenRectOf(button.Owner().Require<engine::UiRect>()).Center();
    engine::Input().Press(from);
    Tick();
    EXPECT_LT(button.ShownScale(), 1);
    // Still held, but moving the map now.
    engine::Input().Move(from + engine::Vec2(0, 200));
    // The held badge first sinks, then the map takes over the drag. Half a second lets the badge
    // grow back to exactly its full size while the finger is still down.
    TickFor(0.5f);
    EXPECT_EQ(button.ShownScale(), 1);
    engine::Input().Release(from + engine::Vec2(0, 200));
    Tick();
}

TEST_F(MapScreensTest, EachShopCellShowsThePictureOfItsOwnGood) {
    // The list of this shop is replaced in the model before the screen is opened, so the cells are
    // named after the goods given here.
    const auto shop = Torvane::Interface().GetModel<ShopModel>()->GetOneDateT(1);
    ASSERT_TRUE(shop);
    shop->GoodsArray = {101, 102, 103};
    Tap(Get<UIMainBottomPanel>(), "btnShop");
    std::set<const engine::Sprite*> pictures;
    for (const auto* cell : {"Item_101", "Item_102", "Item_103"}) {
        const auto& icon = engine::Scenes().FindObject(cell)->Find("icon")->Require<engine::Image>();
        ASSERT_TRUE(icon.GetSprite()) << cell;
        pictures.insert(icon.GetSprite().get());
    }
    // The set holds the addresses of the pictures, so two cells with the same sprite would leave
    // fewer than three.
    EXPECT_EQ(pictures.size(), 3);
}

TEST_F(MapScreensTest, AShopCellStillClicksWhenPressedAfterARedraw) {
    const auto shop = Torvane::Interface().GetModel<ShopModel>()->GetOneDateT(1);
    ASSERT_TRUE(shop);
    shop->GoodsArray = {101, 102, 103};
    Tap(Get<UIMainBottomPanel>(), "btnShop");
    // Shown again, the shop draws every cell anew.
    Tap(Get<UIMainBottomPanel>(), "btnStreet");
    Tap(Get<UIMainBottomPanel>(), "btnShop");
    TickFor(1);
    for (const auto* button : {"btnBuy", "Item_102"}) {
        // A click is heard as one more audio channel than before the tap. The second of waiting at
        // the end of the round lets it fade, so that the next count starts afresh.
        const std::size_t before = engine::Audio().ChannelCount();
        Tap(engine::Scenes().FindObject("Item_102")->Require<engine::UiRect>(), button);
        EXPECT_GT(engine::Audio().ChannelCount(), before) << button;
        TickFor(1);
    }
}

TEST_F(MapScreensTest, AGamePriceReadsAsAnAmountBesideTheCurrencysPicture) {
    constexpr int ForGems = 104;
    constexpr int ForMetal = 103;
    const auto shop = Torvane::Interface().GetModel<ShopModel>()->GetOneDateT(1);
    ASSERT_TRUE(shop);
    shop->GoodsArray = {ForGems, ForMetal};
    Tap(Get<UIMainBottomPanel>(), "btnShop");
    for (const auto& [cell, price, currency] :
         {std::tuple("Item_104", "25", GG::ItemID::Gem), {"Item_103", "40", GG::ItemID::Metal}}) {
        engine::SceneObject& buy = *engine::Scenes().FindObject(cell)->Find("btnBuy");
        // The price must be the bare number; which currency it is in shows in the icon, whose
        // sprite has to bear the name from that currency's row.
        EXPECT_EQ(buy.Find("priceTxt")->Require<engine::Text>().GetText(), price) << cell;
        const auto& icon = buy.Find("priceIcon")->Require<engine::Image>();
        EXPECT_TRUE(icon.Owner().ActiveSelf()) << cell;
        ASSERT_TRUE(icon.GetSprite()) << cell;
        EXPECT_EQ(icon.GetSprite()->Name(), RowOf<ItemTemplate>(currency)->icon) << cell;
    }
}

TEST_F(MapScreensTest, ACellCopiedFromASoldOutCellShowsItsOwnStock) {
    constexpr int Limited = 101;
    const auto shop = Torvane::Interface().GetModel<ShopModel>()->GetOneDateT(1);
    ASSERT_TRUE(shop);
    // With no stock left, the cell gets its sold-out marker, which the count of 1 below makes sure
    // of before the redraw.
    Torvane::Interface().GetModel<GoodsInventoryModel>()->GetGoodsDataT(Limited)->Count = 0;
    shop->GoodsArray = {Limited};
    const auto markersShownIn = [](std::string_view cell) {
        int shown = 0;
        engine::Scenes().FindObject(cell)->Search(engine::Inactive::Skip, [&](engine::SceneObject& object) {
            // Counted by the beginning of the name, so copies of the marker under a longer name
            // are found as well.
            shown += object.Name().starts_with("sellOut");
            return false;
        });
        return shown;
    };
    Tap(Get<UIMainBottomPanel>(), "btnShop");
    ASSERT_EQ(markersShownIn("Item_101"), 1);

    // Hidden, the screen lets go of the marker's template; the redraw then gives the group more goods than cells.
    Tap(Get<UIMainBottomPanel>(), "btnStreet");
    // One cell has to become three. The new ones are copies of a cell that carries the marker and
    // must drop it, while the first must not gain a second.
    shop->GoodsArray = {Limited, 201, 202};
    Tap(Get<UIMainBottomPanel>(), "btnShop");
    EXPECT_EQ(markersShownIn("Item_101"), 1);
    for (const auto* inStock : {"Item_201", "Item_202"}) EXPECT_EQ(markersShownIn(inStock), 0) << inStock;
}

TEST_F(MapScreensTest, AShopGroupThatGainsRowsAfterItsFirstLayoutPushesTheNextOneDown) {
    const auto shop = Torvane::Interface().GetModel<ShopModel>()->GetOneDateT(1);
    ASSERT_TRUE(shop);
    shop->GoodsArray = {101, 102, 103};
    Tap(Get<UIMainBottomPanel>(), "btnShop");
    TickFor(0.5f);
    // Looked up again after the redraw, since the cells may be new. The cell's parent is the grid,
    // and the grid's parent is the group.
    const auto groupOf = [] { return engine::Scenes().FindObject("Item_101")->Parent()->Parent(); };
    const auto height = [](const engine::SceneObject& object) { return object.Require<engine::UiRect>().Height(); };
    const float oneRow = height(*groupOf());

    Tap(Get<UIMainBottomPanel>(), "btnStreet");
    // Seven goods where three filled the first layout, so the grid has to grow. Good 101 comes
    // twice, but both cells lie in the same group, so groupOf still finds it.
    shop->GoodsArray = {101, 102, 103, 201, 202, 203, 101};
    Tap(Get<UIMainBottomPanel>(), "btnShop");
    TickFor(0.5f);
    engine::SceneObject& group = *groupOf();
    const engine::SceneObject& grid = *group.Find("Content");
    EXPECT_GT(height(group), oneRow);
    EXPECT_FLOAT_EQ(height(group), height(*group.Find("TitleTxt")) + height(grid));
    // The page holds every group, and the next group starts below this one's grid.
    engine::SceneObject& page = *group.Parent();
    float groups = 0;
    for (const engine::SceneObject* child : page.Children()) groups += height(*child);
    // A page shorter than the sum of its groups would cut off the last of them.
    EXPECT_GE(height(page), groups);
    const int next = group.SiblingIndex() + 1;
    // The last group on the page has no neighbour below to compare with.
    if (next < page.ChildCount()) {
        const engine::Rect below = engine::ScreenRectOf(page.Child(next).Require<engine::UiRect>());
        // Screen y grows upwards, so the next group's upper edge must not lie above the grid's
        // lower one. Half a pixel is allowed for rounding.
        EXPECT_LE(below.Max().y, engine::ScreenRectOf(grid.Require<engine::UiRect>()).Min().y + 0.5f);
    }
}

TEST_F(MapScreensTest, AResizedWindowRefitsTheStreetAndTheScreens) {
    const engine::Camera& street = *CustomCameraController::Instance()->mainCam;
    const float before = street.orthographicSize;
    const engine::Vec2i size = engine::Screen().Size();
    // Multiplied before it is divided, as these are whole numbers: a width of 1080 gives a height
    // of 2520, while 21 / 9 alone would be 2. The street must then show more height to keep its
    // width in view.
    engine::Screen().SetSize({size.x, size.x * 21 / 9});
    Tick();
    EXPECT_GT(street.orthographicSize, before);

    const CanvasScalerMatch* match = UIMgr::Instance().UIRoot().GetComponentInChildren<CanvasScalerMatch>();
    // The component may sit beside the root instead of beneath it, so the search widens to the
    // parent's children.
    if (!match) match = UIMgr::Instance().UIRoot().Parent()->GetComponentInChildren<CanvasScalerMatch>();
    ASSERT_TRUE(match);
    const auto& scaler = match->Owner().Require<engine::CanvasScaler>();
    EXPECT_EQ(scaler.Match(), 0);
    // With the sides swapped, the upright window becomes a wide one, and the scaler has to change
    // from 0 to 1.
    engine::Screen().SetSize({size.y, size.x});
    Tick();
    EXPECT_EQ(scaler.Match(), 1);
    // Puts the first size back, so that whatever uses the screen after this finds it unchanged.
    engine::Screen().SetSize(size);
    Tick();
}

}  // namespace
}  // namespace torvane
