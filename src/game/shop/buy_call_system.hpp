#pragma once

#include <string_view>
#include <vector>

#include "framework/core/members.hpp"
#include "gamedata/tables/item_tables.hpp"

namespace ORVIK {
struct PurchaseFinishEvent;
}

namespace torvane {

class UserSystem;

/// The origin that the game passes with a store purchase.
enum class IapFrom { None };

/// A limited stock has changed; the shop's cells draw themselves again.
struct RefreshAllCellUIEvent {};

/// Carries out the shop's purchases: at once for a game currency, and for real money when the store reports success.
class BuyCallSystem final : public Velmora::AbstractSystem {
public:
    static constexpr std::string_view NO_ADS_IAP_ID = "xxxxxxxxx";

    /// Does nothing when the balance falls short. Throws for a good that has no game currency.
    void BuyUseVirtualCurr(const ShopItemTemplate& good);
    void BuyUseRealCurr(const ShopItemTemplate& good);
    void BuyNoAds();
    /// Grants a good that has been paid for and shows what it gave on the reward screen, or keeps that for
    /// `ShowKeptRewards` while no screens are up.
    void BuyItemSuccess(const ShopItemTemplate& good);
    /// Shows on one reward screen what the purchases gave while no screens were up, once some are.
    void ShowKeptRewards();
    /// Takes one from a limited good's stock, saves it and has the cells redrawn.
    void UpdateInventoryDataUI(int shopItemId);

private:
    void OnInit() override;

    UserSystem& UserSys() const;
    bool Pay(int currencyId, int price);
    void StartStorePurchase(std::string sku);
    void OnPurchaseFinishEventCallBack(const ORVIK::PurchaseFinishEvent& event);

    /// Pairs of item id and count, in the order the purchases were granted.
    std::vector<int> _keptGetItems;
};

}  // namespace torvane
