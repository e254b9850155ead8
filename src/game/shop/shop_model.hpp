#pragma once

#include "game/common/gg.hpp"
#include "game/common/save_data_model.hpp"
#include "gamedata/tables/item_tables.hpp"

namespace torvane {

/// What each shop has on offer and how many redraws it has left today. The shops that exist are fixed when the data is
/// first made.
class ShopModel final : public SaveDataModel<ShopDataCollectionT> {
public:
    std::string GetModelName() const override { return std::string(GG::DataSaveString::SAVE_Shop_LIST); }
    void LoadData() override;
    void SetNewData() override;

    /// Null, with an error, for a shop that has no record.
    std::shared_ptr<ShopDataT> GetOneDateT(int shopId) const;
    /// Gives the redraws back on a new day. Saves nothing: a restart would only do the same again.
    void RefreshTimes();
    /// Draws a shop's offer anew, unless it shows all its goods anyway or `isConsumption` finds no redraw left.
    void RefreshOneGroup(int shopId, bool isConsumption);

private:
    void Validate(const ShopDataCollectionT& record) const override;

    void CreateOneGroup(const ShopTemplate& shop, const ShortTimeT& today);
};

}  // namespace torvane
