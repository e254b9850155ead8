#pragma once

#include "framework/core/command.hpp"
#include "game/shop/goods_inventory_model.hpp"
#include "game/shop/shop_model.hpp"

namespace torvane {

/// Catches the redraws and the limited stock up with today's date. Sent whenever the shop is shown.
class UpdateShopCMD final : public Velmora::AbstractCommand<> {
    void OnExecute() override {
        GetModel<ShopModel>()->RefreshTimes();
        GetModel<GoodsInventoryModel>()->RefreshGoods(false);
    }
};

class RefreshShopGoodsCMD final : public Velmora::AbstractCommand<> {
public:
    RefreshShopGoodsCMD(int shopId, bool isConsumption) : shopId(shopId), isConsumption(isConsumption) {}

private:
    void OnExecute() override { GetModel<ShopModel>()->RefreshOneGroup(shopId, isConsumption); }

    int shopId;
    bool isConsumption;
};

class GoodsInventoryUpdate final : public Velmora::AbstractCommand<> {
public:
    GoodsInventoryUpdate(int shopItemId, int costCount) : shopItemId(shopItemId), costCount(costCount) {}

private:
    void OnExecute() override { GetModel<GoodsInventoryModel>()->UseGoods(shopItemId, costCount); }

    int shopItemId;
    int costCount;
};

}  // namespace torvane
