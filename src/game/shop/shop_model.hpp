#pragma once

#include <tsl/ordered_map.h>

#include "game/common/gg.hpp"
#include "game/common/save_data_model.hpp"
#include "game/common/table_row.hpp"
#include "game/shop/calendar_day.hpp"
#include "gamedata/tables/item_tables.hpp"

namespace torvane {

/// What each shop has on offer and how many redraws it has left today. The shops that exist are fixed when the data is
/// first made.
class ShopModel final : public SaveDataModel<ShopDataCollectionT> {
public:
    std::string GetModelName() const override { return std::string(GG::DataSaveString::SAVE_Shop_LIST); }
    /// Also takes up the shops of the record, which are the ones that the game changes from then on.
    void LoadData() override;
    engine::Bytes ToBytes() override;
    void SetNewData() override;

    /// Takes today's date, for what is refreshed next.
    void RefreshToday() { _todayShort = torvane::RefreshToday(*this); }
    /// Null, with an error, for a shop that has no record.
    std::shared_ptr<ShopDataT> GetOneDateT(int shopId) const;
    /// Gives the redraws back on a new day. Saves nothing: a restart would only do the same again.
    void RefreshTimes();
    /// Draws a shop's offer anew, unless it shows all its goods anyway or `isConsumption` finds no redraw left.
    void RefreshOneGroup(int shopId, bool isConsumption);

private:
    void OnInit() override { _shop = ConfigTable<ShopTemplate>::Instance(); }
    void Validate(const ShopDataCollectionT& record) const override;

    /// Its redraws date from `_todayShort`.
    void CreateOneGroup(const ShopTemplate& shopTemp);

    /// Taken when the model initialises; the start has made sure of it before the model is loaded.
    ConfigTable<ShopTemplate>* _shop = nullptr;
    /// By id, in the record's order.
    tsl::ordered_map<int, std::shared_ptr<ShopDataT>> _shopDic;
    ShortTimeT _todayShort{};
};

}  // namespace torvane
