/*
 * Keeps the goods each shop offers and its redraws for the day. `SetNewData` draws a first offer
 * for every shop in the table, and `LoadData` indexes the record's groups by id in `_shopDic`, on
 * which the other methods work. `RefreshTimes` restores the redraws when the date has moved on,
 * while `RefreshOneGroup` draws a new offer and saves it. `ToBytes` rebuilds the record's list
 * from the map, so a group has to be in the map to be written.
 */
#include "game/shop/shop_model.hpp"

#include "game/common/my_extension.hpp"
#include "game/shop/calendar_day.hpp"

namespace torvane {
namespace {

bool HasGoodsToDraw(const ShopTemplate& shop) {
    // `lattice` is the number of cells. When it reaches the number of goods, all of them are shown
    // and a redraw would change nothing.
    return shop.lattice < std::ssize(shop.shopItem);
}

std::vector<int> DrawOffer(const ShopTemplate& shop) {
    if (!HasGoodsToDraw(shop)) return shop.shopItem;
    // Shuffling and then cutting takes each entry of the row at most once: with 10 goods and 4
    // cells, the first 4 of the shuffled list are offered.
    std::vector<int> goods = MyExtension::Shuffle(shop.shopItem);
    goods.resize(static_cast<std::size_t>(shop.lattice));
    return goods;
}

std::string DateText(const ShortTimeT& day) {
    return fmt::format("{:04}-{}-{}", day.Year(), day.Month(), day.Day());
}

}  // namespace

void ShopModel::LoadData() {
    // The base class has to fill `Data()` before its groups can be taken up.
    SaveDataModel::LoadData();
    _shopDic.clear();
    for (const auto& group : Data().Shops) {
        _shopDic[group->Id] = group;
        std::string goods;
        for (const int id : group->GoodsArray) goods += fmt::format("{}_", id);
        Log(fmt::format("ShopGroupID {}   Goods {}", group->Id, goods));
    }
}

engine::Bytes ShopModel::ToBytes() {
    std::vector<std::shared_ptr<ShopDataT>> shops;
    for (const auto& [id, group] : _shopDic) shops.push_back(group);
    Data().Shops = std::move(shops);
    return SaveDataModel::ToBytes();
}

void ShopModel::SetNewData() {
    RefreshToday();
    SetData(std::make_shared<ShopDataCollectionT>());
    // Fills only the record; the groups reach `_shopDic` in `LoadData`.
    for (const auto& shop : _shop->data) CreateOneGroup(*shop);
}

void ShopModel::CreateOneGroup(const ShopTemplate& shopTemp) {
    // Too few goods for the cells is logged but doesn't stop the shop: `DrawOffer` then gives the
    // whole list.
    if (std::ssize(shopTemp.shopItem) < shopTemp.lattice) {
        LogError(
            fmt::format("商店ID为 {}  格子数 {}  随机组 {}", shopTemp.key, shopTemp.lattice, shopTemp.shopItem.size()));
    }
    ShopDataT& group = *Data().Shops.emplace_back(std::make_shared<ShopDataT>());
    group.Id = NumberIn(shopTemp.key);
    group.GoodsArray = DrawOffer(shopTemp);
    group.RefreshCount = shopTemp.refreshTimes;
    group.RefreshDate = std::make_shared<ShortTimeT>(_todayShort);
}

void ShopModel::Validate(const ShopDataCollectionT& record) const {
    // A second group with the same id would replace the first in `_shopDic`, and the next save
    // would lose it.
    RequireInSave(HasUniqueIds(record.Shops), "it holds a shop twice");
    for (const auto& group : record.Shops) {
        // Stands before the row check, so the date has to be possible even for a shop that has
        // left the table.
        RequireInSave(IsPossibleDate(group->RefreshDate.get()), "a date is impossible");
        // A shop whose row has gone is never shown, and stays in the file as it is.
        if (!FindRow<ShopTemplate>(group->Id)) continue;
        for (const int id : group->GoodsArray)
            RequireInSave(FindRow<ShopItemTemplate>(id) != nullptr, "a good doesn't exist");
    }
}

std::shared_ptr<ShopDataT> ShopModel::GetOneDateT(int shopId) const {
    const auto found = _shopDic.find(shopId);
    if (found != _shopDic.end()) return found->second;
    LogError(fmt::format("ShopDic 不存在 这个id--{}", shopId));
    return nullptr;
}

void ShopModel::RefreshTimes() {
    RefreshToday();
    const ShortTimeT today = _todayShort;
    for (const auto& shop : _shop->data) {
        if (shop->refreshTimes <= 0) continue;
        const auto found = _shopDic.find(NumberIn(shop->key));
        // A shop that came into the table after the save was made has no group. It is logged and
        // skipped, and none is made for it.
        if (found == _shopDic.end()) {
            LogError("RefreshTimes ShopDic 没有ID " + shop->key);
            continue;
        }
        const auto& group = found->second;
        const int days = DaysBetween(*group->RefreshDate, today);
        Log(fmt::format("RefreshTimes  Today{}-ShopDate{} = {}", DateText(today), DateText(*group->RefreshDate), days));
        // 0 is the same day and a negative number a clock that has gone back; neither gives
        // redraws. After 1 day or 5, the count is set to `refreshTimes`, so unused redraws don't
        // add up.
        if (days <= 0) continue;
        group->RefreshCount = shop->refreshTimes;
        *group->RefreshDate = today;
    }
}

void ShopModel::RefreshOneGroup(int shopId, bool isConsumption) {
    const auto found = _shopDic.find(shopId);
    if (found == _shopDic.end()) return LogError(fmt::format("刷新商店 组ID{} 出错  不存在这个Id", shopId));
    const auto& group = found->second;
    const auto shop = RowIn(*_shop, shopId);
    // Tested before anything changes, so a shop that already shows all its goods loses no redraw.
    // A free draw works even with a count of 0.
    if (!HasGoodsToDraw(*shop) || (isConsumption && group->RefreshCount <= 0)) return;
    group->GoodsArray = DrawOffer(*shop);
    if (isConsumption) --group->RefreshCount;
    // Saves the new offer together with the lowered count, so a restart can't bring the spent
    // redraw back.
    SaveData();
}

}  // namespace torvane
