/*
 * Keeps the remaining stock of limited goods and refills it once a good's period has passed. New
 * and loaded data both go through `TakeUpGoods`, which indexes the record's stocks by id in
 * `_limitGoods`; purchases and refills work on that map, and `ToBytes` puts its stocks back into
 * the record. `UseGoods` doesn't save, so its caller has to.
 */
#include "game/shop/goods_inventory_model.hpp"

#include "game/shop/calendar_day.hpp"
#include "gamedata/tables/item_tables.hpp"

namespace torvane {

void GoodsInventoryModel::SetNewData() {
    // Comes first because each new stock copies `_todayShort` as the start of its period.
    RefreshToday();
    SetData(std::make_shared<GoodsInventoryT>());
    for (const auto& good : _goodsItem->data) {
        if (good->limit <= 0) continue;
        GoodsDataT& stock = *Data().Goods.emplace_back(std::make_shared<GoodsDataT>());
        stock.Id = NumberIn(good->key);
        stock.Count = good->limit;
        stock.RefreshDate = std::make_shared<ShortTimeT>(_todayShort);
    }
    TakeUpGoods();
}

void GoodsInventoryModel::FromBytes(engine::ByteSpan bytes) {
    SaveDataModel::FromBytes(bytes);
    TakeUpGoods();
}

void GoodsInventoryModel::TakeUpGoods() {
    _limitGoods.clear();
    // The map shares its pointers with the record, so a count changed through either is changed in
    // both.
    for (const auto& stock : Data().Goods) _limitGoods[stock->Id] = stock;
}

engine::Bytes GoodsInventoryModel::ToBytes() {
    std::vector<std::shared_ptr<GoodsDataT>> goods;
    for (const auto& [id, stock] : _limitGoods) goods.push_back(stock);
    Data().Goods = std::move(goods);
    return SaveDataModel::ToBytes();
}

std::shared_ptr<GoodsDataT> GoodsInventoryModel::GetGoodsDataT(int id) const {
    const auto found = _limitGoods.find(id);
    return found == _limitGoods.end() ? nullptr : found->second;
}

void GoodsInventoryModel::Validate(const GoodsInventoryT& record) const {
    // Of two stocks with one id, `_limitGoods` would keep only the last.
    RequireInSave(HasUniqueIds(record.Goods), "it holds a good twice");
    for (const auto& stock : record.Goods)
        RequireInSave(IsPossibleDate(stock->RefreshDate.get()), "a date is impossible");
}

void GoodsInventoryModel::RefreshGoods(bool forceSave) {
    RefreshToday();
    const ShortTimeT today = _todayShort;
    bool changed = false;
    for (const auto& [id, stock] : _limitGoods) {
        const auto good = _goodsItem->Tem(stock->Id);
        // A stock whose good has left the table, or whose period is 0 or less, is never refilled.
        if (!good || good->limitRound <= 0) continue;
        // A copy, since the log below still needs the old date after the record's own has been
        // overwritten.
        const ShortTimeT refilled = *stock->RefreshDate;
        const int days = DaysBetween(refilled, today);
        // With a `limitRound` of 7 and a refill on the 1st, the 7th gives 6 days and changes
        // nothing; the 8th gives 7, refills to `limit` and starts the next period. A clock that
        // has gone back gives a negative number and no refill.
        if (days >= good->limitRound) {
            stock->Count = good->limit;
            *stock->RefreshDate = today;
            Log(fmt::format("限量商品数量刷新 ID {}  Count {} ", stock->Id, stock->Count));
            changed = true;
        }
        Log(fmt::format("RefreshGoodsDays  Id {}  GoodsDay {}/{}/{}  Today - GoodsDay = {} ", stock->Id,
                        refilled.Year(), refilled.Month(), refilled.Day(), days));
    }
    if (changed || forceSave) SaveData();
}

bool GoodsInventoryModel::UseGoods(int id, int count) {
    const auto stock = GetGoodsDataT(id);
    if (!stock) {
        Log(fmt::format("UseGoods Id：{}  不在数据内", id));
        // A good without a stock has no limit, so any count may be bought.
        return true;
    }
    if (stock->Count < count) return false;
    stock->Count -= count;
    return true;
}

void GoodsInventoryModel::PrintLimit() const {
    for (const auto& [id, stock] : _limitGoods)
        Log(fmt::format("SetNewData  Id {}  LimitCount {}", stock->Id, stock->Count));
}

}  // namespace torvane
