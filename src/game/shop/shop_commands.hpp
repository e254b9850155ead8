/*
 * Commands that pass the shop's actions on to `ShopModel` and `GoodsInventoryModel`, which hold
 * the rules and the data.
 */
#pragma once

#include "framework/core/command.hpp"
#include "game/shop/goods_inventory_model.hpp"
#include "game/shop/shop_model.hpp"

namespace torvane {

/// Catches the redraws and the limited stock up with today's date. Sent whenever the shop is shown.
class UpdateShopCMD final : public Velmora::AbstractCommand<> {
    void OnExecute() override {
        GetModel<ShopModel>()->RefreshTimes();
        // False means that the stock is saved only if something was refilled.
        GetModel<GoodsInventoryModel>()->RefreshGoods(false);
    }
};

// With `isConsumption` the draw costs one of the shop's remaining redraws; without it the draw is
// free.
class RefreshShopGoodsCMD final : public Velmora::AbstractCommand<> {
public:
    RefreshShopGoodsCMD(int shopID, bool isConsumption) : _shopID(shopID), _isConsumption(isConsumption) {}

private:
    void OnExecute() override { GetModel<ShopModel>()->RefreshOneGroup(_shopID, _isConsumption); }

    int _shopID;
    bool _isConsumption;
};

// Lowers a limited good's stock in memory without saving it. A stock smaller than `costCount`
// stays as it is.
class GoodsInventoryUpdate final : public Velmora::AbstractCommand<> {
public:
    GoodsInventoryUpdate(int shopItemID, int costCount) : _shopItemID(shopItemID), _costCount(costCount) {}

private:
    void OnExecute() override { GetModel<GoodsInventoryModel>()->UseGoods(_shopItemID, _costCount); }

    int _shopItemID;
    int _costCount;
};

}  // namespace torvane
