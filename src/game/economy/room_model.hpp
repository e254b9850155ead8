#pragma once

#include "framework/core/command.hpp"
#include "game/common/gg.hpp"
#include "game/common/save_data_model.hpp"

namespace torvane {

/// The saved rooms, and with them the current map. New data has no rooms until the room system lays them out.
class RoomModel final : public SaveDataModel<MapRoomDataT> {
public:
    std::string GetModelName() const override { return std::string(GG::DataSaveString::SAVE_ROOM); }
    void SetNewData() override { SetData(std::make_shared<MapRoomDataT>()); }

private:
    void Validate(const MapRoomDataT& record) const override;
};

/// The current map's id and its rooms, which are the model's own entries and follow the game.
class RoomDataQuery final : public Velmora::AbstractQuery<std::shared_ptr<MapRoomDataT>> {
    std::shared_ptr<MapRoomDataT> OnDo() override;
};

}  // namespace torvane
