/*
 * Opens screens of the first map one after another in four languages and measures their texts and
 * tap targets. ExpectFitIn opens a panel, lets it settle, hands over to ExpectFit and closes it
 * again. ExpectFit looks at the whole UI root, so whatever else is open is measured too. The order
 * of the steps matters: the stall is bought, and the role granted, before the screens that show
 * them.
 */
#include "engine/canvas/widget.hpp"
#include "game/common/game_util.hpp"
#include "game/shop/item_commands.hpp"
#include "game/tasks/task_system.hpp"
#include "ui/main/ui_main_panel.hpp"
#include "ui/rewards/ui_get_items_panel.hpp"
#include "ui/rewards/ui_get_role_panel.hpp"
#include "ui/roles/ui_role_detail_panel.hpp"
#include "ui/roles/ui_role_grid_panel.hpp"
#include "ui/rooms/ui_build_room_panel.hpp"
#include "ui/rooms/ui_room_panel.hpp"
#include "ui/rooms/ui_room_role_list_panel.hpp"
#include "ui/screen_test.hpp"
#include "ui/shop/ui_shop_panel.hpp"
#include "ui/storage/ui_storage_panel.hpp"
#include "ui/tasks/ui_task_detail_panel.hpp"
#include "ui/tasks/ui_task_map_panel.hpp"

namespace torvane {
namespace {

constexpr int FishStall = 101;

/// Every screen of the first map in one language, with balances as wide as a long game makes them: not one text hangs
/// over its rectangle or shows a key in place of its words, and no tap target is less than 96 units across.
class ScreensFitTest : public ScreenTest, public testing::WithParamInterface<std::string> {
protected:
    // The language has to be set before the map is entered. The base SetUp is not called, since it
    // would enter the map first.
    void SetUp() override {
        options.locale = GetParam();
        EnterMap();
    }

    void ExpectFit(std::string_view screen) {
        engine::SceneObject& root = UIMgr::Instance().UIRoot();
        for (engine::Text* text : root.GetComponentsInChildren<engine::Text>()) {
            EXPECT_TRUE(text->Fits()) << screen << ": " << text->Owner().FullPath() << " \"" << text->GetText() << '"';
            EXPECT_THAT(text->GetText(), testing::Not(testing::HasSubstr(GameUtil::StringTemplateLostKey)))
                << screen << ": " << text->Owner().FullPath() << " shows a key that the string table lacks";
        }
        for (const engine::Widget* widget : root.GetComponentsInChildren<engine::Widget>()) {
            const engine::SceneObject& target = widget->Owner();
            // Screen size divided by the canvas scale gives canvas units, so the limit does not
            // depend on the window: at a scale of 0.5, 48 pixels count as 96 units.
            const engine::Vec2 size = engine::ScreenRectOf(target.Require<engine::UiRect>()).Size() /
                                      engine::Canvas::RootOf(target)->ScaleFactor();
            // The shorter side decides, so 200 by 90 fails. Half a unit of slack allows for
            // rounding, so 95.5 passes.
            EXPECT_GE(std::min(size.x, size.y), 96 - 0.5f)
                << screen << ": " << target.FullPath() << " is a tap target of " << size.x << " by " << size.y;
        }
    }

    template <class Panel>
    void ExpectFitIn(std::any data = {}) {
        const engine::Ref<Panel> panel = Open<Panel>(std::move(data));
        TickFor(1);
        ExpectFit(typeid(Panel).name());
        // Closed and given time to go, or the next screen would be measured together with this
        // one.
        panel->CloseSelf();
        TickFor(0.5f);
    }
};

TEST_P(ScreensFitTest, OnEveryScreen) {
    Balances().Money.Value(GiantNum("888.88WW"));
    // Metal and gems come by the dozen, from tasks and chests.
    Balances().Material.Value(GiantNum("888.88K"));
    Balances().Gem.Value(88'888);
    TickFor(0.5f);
    ExpectFit("the street");

    // Measured before the purchase, while the stall is still to be built. ExpectFitIn closes its
    // panel, so the next line opens another for the tap that buys.
    ExpectFitIn<UIBuildRoomPanel>(FishStall);
    Tap(*Open<UIBuildRoomPanel>(FishStall), "btnBuy");
    TickFor(0.5f);
    ExpectFitIn<UIRoomPanel>(FishStall);
    ExpectFitIn<UIRoomRoleListPanel>(FishStall);

    const auto& task = *Torvane::Interface().GetSystem<TaskSystem>()->ActiveTasks.at(1);
    ExpectFitIn<UITaskDetailPanel>(UITaskDetailPanelData{task.ID, task.Idx, UIMgr::Instance().GetPanel<UIMainPanel>()});
    ExpectFitIn<UITaskMapPanel>();

    ExpectFitIn<UIRoleGridPanel>();
    ExpectFitIn<UIRoleDetailPanel>(UIRoleDetailPanelData{.SelectRoleId = 1});
    Torvane::Interface().SendCommand(ItemGetCmd(9, 1));
    ExpectFitIn<UIGetRolePanel>(UIGetRolePanelData{.roleId = 9});
    ExpectFitIn<UIGetItemsPanel>(UIGetItemsPanelData{{1001, 500, 2002, 12, 2001, 6}});
    ExpectFitIn<UIStoragePanel>();
    ExpectFitIn<UIShopPanel>();
}

// Runs the whole walk once per language, each time with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(Languages, ScreensFitTest, testing::Values("en", "zh_CN", "zh_TW", "ja"));

}  // namespace
}  // namespace torvane
