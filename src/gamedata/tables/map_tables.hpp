#pragma once

#include "gamedata/tables/config_table.hpp"

namespace torvane {

/// A map. Its arrays go by the rooms' positions in `sequence`.
struct MapTemplate : TableRow<MapTemplate> {
    static ColumnList<MapTemplate> Columns();

    int name = 0;
    std::string map;
    int order = 0;
    std::string orderNum;
    std::string guanqiaOutputRatio;
    int currency = 0;
    /// The first room's income per cycle at level 1, as an amount.
    std::string outputInitial;
    std::string costInitial;
    std::vector<int> sequence;
    std::vector<float> outputTime;
    /// The worker level from which the room is automatic.
    std::vector<int> autoNeed;
    std::vector<std::string> battleMonster;
    /// The room level and the role level that build prices assume.
    int averageBuildLevel = 0;
    int averageRoleLevel = 0;
};
using MapTemplateByte = ConfigTable<MapTemplate>;

/// A room that a map can hold.
struct RoomTemplate : TableRow<RoomTemplate> {
    static ColumnList<RoomTemplate> Columns();

    std::string name;
    std::string Disc;
    std::string Icon;
    int roomType = 0;
    int order = 0;
    std::string orderNum;
    std::string guanqiaOutputRatio;
    std::string ItemIcon;
};
using RoomTemplateByte = ConfigTable<RoomTemplate>;

/// A task. Those of a map come in table order.
struct OrderTemplate : TableRow<OrderTemplate> {
    static ColumnList<OrderTemplate> Columns();

    /// The map.
    int group = 0;
    std::string name;
    /// Shown as it stands, unless the string table has a translation under this very text.
    std::string des;
    std::string icon;
    int taskType = 0;
    /// 2 starts the progress at the present total.
    int countType = 0;
    int tarNum = 0;
    /// What a report must name, or 0 for any: a room's position + 1, or a role level.
    int config1 = 0;
    int config2 = 0;
    std::string tarStr;
    /// An item and its count.
    std::vector<int> award;
};
using OrderTemplateByte = ConfigTable<OrderTemplate>;

/// A named constant.
struct GlobalTemplate : TableRow<GlobalTemplate> {
    static ColumnList<GlobalTemplate> Columns();

    std::string num;
    std::vector<int> intArray;
};
using GlobalTemplateByte = ConfigTable<GlobalTemplate>;

}  // namespace torvane
