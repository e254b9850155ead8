#include "battle/battle_fixture.hpp"
#include "game/shop/buy_call_system.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/rewards/ui_get_items_panel.hpp"

namespace torvane {
namespace {

using PurchaseTest = BattleFixture;

// The store may report a purchase at any time, and the player must see what it gave in any scene.
TEST_F(PurchaseTest, AGoodGrantedDuringABattleShowsItsRewards) {
    EnterEmptyField();
    ASSERT_FALSE(UIMgr::Instance().GetPanel<UIGetItemsPanel>());
    Get<BuyCallSystem>().BuyItemSuccess(*RowOf<ShopItemTemplate>(102));
    TickFor(1);
    EXPECT_TRUE(UIMgr::Instance().GetPanel<UIGetItemsPanel>());
}

}  // namespace
}  // namespace torvane
