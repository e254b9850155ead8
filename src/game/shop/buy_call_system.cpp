/*
 * Turns a shop purchase into granted goods. A purchase in game currency is paid through
 * `UserSystem` and granted in the same call; one for real money only sends a command to the store,
 * and the grant follows when a successful `PurchaseFinishEvent` names the SKU of a good. Both
 * paths meet in `BuyItemSuccess`, which grants the item, counts down a limited stock and shows the
 * reward or keeps it in `_keptGetItems`.
 */
#include "game/shop/buy_call_system.hpp"

#include <string>
#include <utility>

#include "game/common/game_screens.hpp"
#include "game/economy/user_system.hpp"
#include "game/shop/goods_inventory_model.hpp"
#include "game/shop/item_commands.hpp"
#include "native/purchases/iap_system.hpp"

namespace torvane {

void BuyCallSystem::OnInit() {
    RegisterEvent<ORVIK::PurchaseFinishEvent>({this, &BuyCallSystem::OnPurchaseFinishEventCallBack});
}

void BuyCallSystem::BuyUseVirtualCurr(const ShopItemTemplate& good) {
    // Game currencies are numbered from just above `RealCurrency`, one for each entry of
    // `GG::CurrencyID`. This bound keeps the index below inside that table.
    if (good.currency <= GG::RealCurrency || good.currency > GG::RealCurrency + std::ssize(GG::CurrencyID)) {
        throw std::invalid_argument("currencyID: 错误的货币");
    }
    // The first number above `RealCurrency` gives index 0, the second gives index 1.
    const int currencyId = GG::CurrencyID[static_cast<std::size_t>(good.currency - GG::RealCurrency - 1)];
    if (!Pay(currencyId, good.currencyNum)) return Log(fmt::format("购买失败 虚拟货币 {} 不够了", currencyId));
    BuyItemSuccess(good);
}

UserSystem& BuyCallSystem::UserSys() const {
    return *GetSystem<UserSystem>();
}

bool BuyCallSystem::Pay(int currencyId, int price) {
    // Gems are paid as a plain int, the other two as a `GiantNum` made from the price's decimal
    // text. An id that is neither gem nor metal is charged as money.
    if (currencyId == GG::ItemID::Gem) return UserSys().CostGem(price);
    const GiantNum amount = GiantNum(std::to_string(price));
    return currencyId == GG::ItemID::Metal ? UserSys().CostMetal(amount) : UserSys().CostMoney(amount);
}

void BuyCallSystem::BuyUseRealCurr(const ShopItemTemplate& good) {
    StartStorePurchase(std::to_string(good.payId));
}

void BuyCallSystem::BuyNoAds() {
    StartStorePurchase(std::string(NO_ADS_IAP_ID));
}

void BuyCallSystem::StartStorePurchase(std::string sku) {
    RequireArchitecture().SendCommand(ORVIK::InAppPurchaseCommand(std::move(sku), static_cast<int>(IapFrom::None)));
}

void BuyCallSystem::BuyItemSuccess(const ShopItemTemplate& good) {
    Log(fmt::format("购买成功 获得道具 {}    {} 个  ", good.itemId, good.sellNum));
    RequireArchitecture().SendCommand(ItemGetCmd(good.itemId, good.sellNum));
    if (good.limit > 0) UpdateInventoryDataUI(NumberIn(good.key));

    // Starts as the good itself; if the good is opened at once, the list of its contents takes its
    // place.
    std::vector<int> getItems{good.itemId, good.sellNum};
    // Opening takes nothing from the bag, so the player has both the goods and what they held.
    if (good.ifOpen == 1)
        getItems = RequireArchitecture().SendCommand(ItemUseCmd(RowOf<ItemTemplate>(good.itemId), good.sellNum));
    if (IGameScreens* screens = IGameScreens::Shown()) return screens->OpenGetItemsPanel(std::move(getItems));
    // The store reports when it likes, also while a scene without screens is up: the start or the loading between
    // maps. What the purchase gave waits for the map's screens.
    _keptGetItems.insert(_keptGetItems.end(), getItems.begin(), getItems.end());
}

void BuyCallSystem::ShowKeptRewards() {
    IGameScreens* screens = IGameScreens::Shown();
    if (!screens || _keptGetItems.empty()) return;
    // The exchange empties the kept list in the same step, so that a second call doesn't show the
    // same rewards again.
    screens->OpenGetItemsPanel(std::exchange(_keptGetItems, {}));
}

void BuyCallSystem::UpdateInventoryDataUI(int shopItemId) {
    const auto goods = GetModel<GoodsInventoryModel>();
    goods->UseGoods(shopItemId, 1);
    // `UseGoods` changes the count only in memory. Passing true saves it even when no stock was
    // due for a refill.
    goods->RefreshGoods(true);
    SendEvent<RefreshAllCellUIEvent>();
}

void BuyCallSystem::OnPurchaseFinishEventCallBack(const ORVIK::PurchaseFinishEvent& event) {
    if (event.result != ORVIK::IapResult::Success) return;
    Log("OnPurchaseFinishEventCallBack  SkuId " + event.sku);
    if (event.from != static_cast<int>(IapFrom::None))
        throw std::invalid_argument(fmt::format("a purchase has the unknown origin {}", event.from));
    // The ad removal is no good of the shop, so it leaves before the search through the rows.
    if (event.sku == NO_ADS_IAP_ID) return;

    for (const auto& good : RowsOf<ShopItemTemplate>()) {
        // `payId` is compared as text because `BuyUseRealCurr` sent it to the store in that form.
        // The currency test keeps a good sold for game currency from matching by its `payId`.
        if (good->currency == GG::RealCurrency && std::to_string(good->payId) == event.sku)
            return BuyItemSuccess(*good);
    }
    LogError("No good of the shop is sold as " + event.sku);
}

}  // namespace torvane
