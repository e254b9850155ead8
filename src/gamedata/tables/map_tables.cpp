/*
 * Lists the columns of the map, room, task and constant rows, from which `TableRow` reads and
 * writes their cells in exactly this order. Names stay out of the stream, so moving an entry calls
 * for data packed in the new order. Loading checks that a cell can be decoded, not that its value
 * makes sense.
 */
#include "gamedata/tables/map_tables.hpp"

namespace torvane {

ColumnList<MapTemplate> MapTemplate::Columns() {
    using Row = MapTemplate;
    // Each array has its own count in the stream, so only the table's data makes it match
    // `sequence` in length.
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},
        {"name", &Row::name},
        {"map", &Row::map},
        {"order", &Row::order},
        {"orderNum", &Row::orderNum},
        {"guanqiaOutputRatio", &Row::guanqiaOutputRatio},
        {"currency", &Row::currency},
        {"outputInitial", &Row::outputInitial},
        {"costInitial", &Row::costInitial},
        {"sequence", &Row::sequence},
        {"outputTime", &Row::outputTime},
        {"autoNeed", &Row::autoNeed},
        {"battleMonster", &Row::battleMonster},
        {"averageBuildLevel", &Row::averageBuildLevel},
        {"averageRoleLevel", &Row::averageRoleLevel},
    };
    return List;
}

ColumnList<RoomTemplate> RoomTemplate::Columns() {
    using Row = RoomTemplate;
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},           {"name", &Row::name},
        {"Disc", &Row::Disc},         {"Icon", &Row::Icon},
        {"roomType", &Row::roomType}, {"order", &Row::order},
        {"orderNum", &Row::orderNum}, {"guanqiaOutputRatio", &Row::guanqiaOutputRatio},
        {"ItemIcon", &Row::ItemIcon},
    };
    return List;
}

ColumnList<OrderTemplate> OrderTemplate::Columns() {
    using Row = OrderTemplate;
    // `taskType` to `config2` are five integers in a row, 20 bytes, and a swap among them would
    // load without an error.
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},
        {"group", &Row::group},
        {"name", &Row::name},
        {"des", &Row::des},
        {"icon", &Row::icon},
        {"taskType", &Row::taskType},
        {"countType", &Row::countType},
        {"tarNum", &Row::tarNum},
        {"config1", &Row::config1},
        {"config2", &Row::config2},
        {"tarStr", &Row::tarStr},
        {"award", &Row::award},
    };
    return List;
}

ColumnList<GlobalTemplate> GlobalTemplate::Columns() {
    using Row = GlobalTemplate;
    // `num` is read as text, so a caller that wants a number has to convert it. An empty
    // `intArray` still takes four bytes for its zero count.
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},
        {"num", &Row::num},
        {"intArray", &Row::intArray},
    };
    return List;
}

}  // namespace torvane
