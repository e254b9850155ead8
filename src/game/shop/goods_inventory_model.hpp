#pragma once

#include "game/common/gg.hpp"
#include "game/common/save_data_model.hpp"
#include "game/shop/calendar_day.hpp"

namespace torvane {

/// The stock of the goods that can be bought only so often in a period. Which goods those are is fixed when the data
/// is first made.
class GoodsInventoryModel final : public SaveDataModel<GoodsInventoryT> {
public:
    std::string GetModelName() const override { return std::string(GG::DataSaveString::SAVE_GOODS_INVENTORY); }
    void SetNewData() override;

    /// Takes today's date, for what is refreshed next.
    void RefreshToday() { todayShort = torvane::RefreshToday(*this); }
    /// Midnight of that day.
    static std::chrono::sys_days ShortTimeToDate(const ShortTimeT& t1) { return torvane::ShortTimeToDate(t1); }
    /// Null for a good without a limit.
    std::shared_ptr<GoodsDataT> GetGoodsDataT(int id) const { return FindById(Data().Goods, id); }
    /// Refills the stocks whose period has passed, and saves if any was.
    void RefreshGoods(bool forceSave);
    /// False, and nothing is taken, when the stock doesn't cover the count.
    bool UseGoods(int id, int count);
    void PrintLimit() const;

private:
    void Validate(const GoodsInventoryT& record) const override;

    ShortTimeT todayShort{};
};

}  // namespace torvane
