#pragma once

#include "gamedata/tables/battle_tables.hpp"
#include "gamedata/tables/card_tables.hpp"
#include "gamedata/tables/item_tables.hpp"
#include "gamedata/tables/map_tables.hpp"
#include "gamedata/tables/string_table.hpp"

namespace torvane {

/// Calls `visit.operator()<Row>()` for the row type of every table.
template <class Visitor>
void ForEachTable(const Visitor& visit) {
    const auto each = [&]<class... Row>() { (visit.template operator()<Row>(), ...); };
    each.template operator()<BattleMonsterTemplate, BattleTemplate, CardGradeTemplate, CardInfoTemplate,
                             CardLevelTemplate, DropSetTemplate, DropTemplate, GlobalTemplate, ItemTemplate,
                             MapTemplate, OrderTemplate, RoleTemplate, RoomTemplate, ShopItemTemplate, ShopTemplate,
                             SkillTemplate, StringTemplate, TestRawTemplate, WorkSkillTemplate>();
}

/// Throws with the name of the first table that is missing or damaged.
void RequireAllTables();

}  // namespace torvane
