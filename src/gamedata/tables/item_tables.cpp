/*
 * Lists the columns of the item, drop and shop rows in the order of their cells in the byte
 * stream. `TableRow` walks each list both to read and to write. The stream carries no column
 * names, so a list and the packed data must change together.
 */
#include "gamedata/tables/item_tables.hpp"

namespace torvane {

ColumnList<ItemTemplate> ItemTemplate::Columns() {
    using Row = ItemTemplate;
    // Static, since the returned span only points at the array.
    static constexpr Column<Row> List[] = {
        {"key", &Row::key}, {"name", &Row::name}, {"icon", &Row::icon},           {"type", &Row::type},
        {"des", &Row::des}, {"use", &Row::use},   {"useResult", &Row::useResult}, {"useNum", &Row::useNum},
    };
    return List;
}

ColumnList<DropSetTemplate> DropSetTemplate::Columns() {
    using Row = DropSetTemplate;
    // `drop` is stored flat: two triples give the count 6 and then six integers.
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},
        {"drop", &Row::drop},
    };
    return List;
}

ColumnList<DropTemplate> DropTemplate::Columns() {
    using Row = DropTemplate;
    // Four 32-bit integers, 16 bytes, follow the key, so swapping `item` and `num` here alone
    // would load without an error, with the values exchanged.
    static constexpr Column<Row> List[] = {
        {"key", &Row::key}, {"group", &Row::group}, {"item", &Row::item}, {"num", &Row::num}, {"weight", &Row::weight},
    };
    return List;
}

ColumnList<ShopTemplate> ShopTemplate::Columns() {
    using Row = ShopTemplate;
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},           {"name", &Row::name}, {"lattice", &Row::lattice},
        {"shopItem", &Row::shopItem}, {"type", &Row::type}, {"refreshTimes", &Row::refreshTimes},
    };
    return List;
}

ColumnList<ShopItemTemplate> ShopItemTemplate::Columns() {
    using Row = ShopItemTemplate;
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},         {"itemId", &Row::itemId},     {"ifOpen", &Row::ifOpen},
        {"sellNum", &Row::sellNum}, {"currency", &Row::currency}, {"currencyNum", &Row::currencyNum},
        {"payId", &Row::payId},     {"limit", &Row::limit},       {"limitRound", &Row::limitRound},
    };
    return List;
}

}  // namespace torvane
