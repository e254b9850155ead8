#pragma once

#include <tsl/ordered_map.h>

#include "game/common/gg.hpp"
#include "game/common/save_data_model.hpp"
#include "game/common/table_row.hpp"
#include "game/shop/calendar_day.hpp"
#include "gamedata/tables/item_tables.hpp"

namespace torvane {

/// The stock of the goods that can be bought only so often in a period. Which goods those are is fixed when the data
/// is first made.
class GoodsInventoryModel final : public SaveDataModel<GoodsInventoryT> {
public:
    std::string GetModelName() const override { return std::string(GG::DataSaveString::SAVE_GOODS_INVENTORY); }
    void SetNewData() override;
    /// Also takes up the stocks of the record, which are the ones that the game changes from then on.
    void FromBytes(engine::ByteSpan bytes) override;
    engine::Bytes ToBytes() override;

    /// Takes today's date, for what is refreshed next.
    void RefreshToday() { _todayShort = torvane::RefreshToday(*this); }
    /// Midnight of that day.
    static std::chrono::sys_days ShortTimeToDate(const ShortTimeT& t1) { return torvane::ShortTimeToDate(t1); }
    /// Null for a good without a limit.
    std::shared_ptr<GoodsDataT> GetGoodsDataT(int id) const;
    /// Refills the stocks whose period has passed, and saves if any was.
    void RefreshGoods(bool forceSave);
    /// False, and nothing is taken, when the stock doesn't cover the count.
    bool UseGoods(int id, int count);
    void PrintLimit() const;

private:
    void OnInit() override { _goodsItem = ConfigTable<ShopItemTemplate>::Instance(); }
    void Validate(const GoodsInventoryT& record) const override;
    void TakeUpGoods();

    /// Taken when the model initialises; the start has made sure of it before the model is loaded.
    ConfigTable<ShopItemTemplate>* _goodsItem = nullptr;
    /// By id, in the record's order.
    tsl::ordered_map<int, std::shared_ptr<GoodsDataT>> _limitGoods;
    ShortTimeT _todayShort{};
};

}  // namespace torvane
