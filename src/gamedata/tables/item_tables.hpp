#pragma once

#include "gamedata/tables/config_table.hpp"

namespace torvane {

/// Anything that can be granted.
struct ItemTemplate : TableRow<ItemTemplate> {
    static ColumnList<ItemTemplate> Columns();

    std::string name;
    std::string icon;
    int type = 0;
    std::string des;
    int use = 0;
    /// Pairs of item and count; for a random item, its drop set.
    std::vector<int> useResult;
    int useNum = 0;
};
using ItemTemplateByte = ConfigTable<ItemTemplate>;

/// What one use of a random item rolls.
struct DropSetTemplate : TableRow<DropSetTemplate> {
    static ColumnList<DropSetTemplate> Columns();

    /// Triples of drop group, chance in percent and draws.
    std::vector<int> drop;
};
using DropSetTemplateByte = ConfigTable<DropSetTemplate>;

/// One possible outcome of a drop group.
struct DropTemplate : TableRow<DropTemplate> {
    static ColumnList<DropTemplate> Columns();

    int group = 0;
    int item = 0;
    int num = 0;
    int weight = 0;
};
using DropTemplateByte = ConfigTable<DropTemplate>;

/// A group of goods on the shop screen.
struct ShopTemplate : TableRow<ShopTemplate> {
    static ColumnList<ShopTemplate> Columns();

    int name = 0;
    /// How many of `shopItem` are on offer.
    int lattice = 0;
    std::vector<int> shopItem;
    int type = 0;
    /// Redraws a day.
    int refreshTimes = 0;
};
using ShopTemplateByte = ConfigTable<ShopTemplate>;

/// A good for sale.
struct ShopItemTemplate : TableRow<ShopItemTemplate> {
    static ColumnList<ShopItemTemplate> Columns();

    int itemId = 0;
    /// 1 opens what was bought at once.
    int ifOpen = 0;
    int sellNum = 0;
    int currency = 0;
    int currencyNum = 0;
    int payId = 0;
    /// Purchases in each period of `limitRound` days; 0 for no limit.
    int limit = 0;
    int limitRound = 0;
};
using ShopItemTemplateByte = ConfigTable<ShopItemTemplate>;

}  // namespace torvane
