#pragma once

#include "game/common/gg.hpp"
#include "game/common/save_data_model.hpp"
#include "gamedata/tables/map_tables.hpp"

namespace torvane {

/// The saved task slots. New data has none until the task system fills them.
class TaskModel final : public SaveDataModel<MapTaskDataT> {
public:
    static constexpr int SlotCount = 3;

    /// In the order in which they are given out.
    static std::vector<RowPtr<OrderTemplate>> TasksOfMap(int mapId);

    std::string GetModelName() const override { return std::string(GG::DataSaveString::SAVE_TASK); }
    void SetNewData() override { SetData(std::make_shared<MapTaskDataT>()); }

private:
    void Validate(const MapTaskDataT& record) const override;
};

}  // namespace torvane
