/*
 * Decides whether a loaded room record fits its map, before the room system builds on it, and
 * hands out the current rooms to queries.
 */
#include "game/economy/room_model.hpp"

#include <cmath>

#include "gamedata/tables/map_tables.hpp"

namespace torvane {
namespace {

/// Far beyond what the largest amount pays for, and far from where adding levels would overflow.
constexpr int HighestCredibleLevel = 1'000'000;

}  // namespace

void RoomModel::Validate(const MapRoomDataT& record) const {
    const auto map = FindRow<MapTemplate>(record.MapId);
    RequireInSave(map != nullptr, "its map doesn't exist");
    // The same ids in the same order, because a room's position selects its values in the map's
    // lists.
    RequireInSave(
        record.RoomsData.empty() || std::ranges::equal(record.RoomsData, map->sequence, {}, &RoomDataT::RoomID),
        "its rooms are not those of its map");
    for (const auto& room : record.RoomsData) {
        RequireInSave(room->Level >= 1 && room->Level <= HighestCredibleLevel, "a room's level is impossible");
        // Infinity would pass the comparison with 0 alone.
        RequireInSave(std::isfinite(room->CurTime) && room->CurTime >= 0, "a room's timer is impossible");
        RequireAmountInSave(room->Income);
    }
}

std::shared_ptr<MapRoomDataT> RoomDataQuery::OnDo() {
    const MapRoomDataT& record = GetModel<RoomModel>()->Data();
    auto result = std::make_shared<MapRoomDataT>();
    result->MapId = record.MapId;
    // Copies the list but shares the entries, so changing an entry changes the model's data.
    result->RoomsData = record.RoomsData;
    return result;
}

}  // namespace torvane
