/*
 * Declares the row that holds one text per language and bars its table from loading rows of a
 * derived type.
 */
#pragma once

#include "gamedata/tables/config_table.hpp"

namespace torvane {

/// A text for the player, in each language.
struct StringTemplate : TableRow<StringTemplate> {
    static ColumnList<StringTemplate> Columns();

    std::string ChineseSimplified;
    std::string ChineseTraditional;
    std::string English;
    std::string French;
    std::string German;
    std::string Japanese;
    std::string Korean;
    std::string Spanish;
    std::string Portuguese;
    std::string Russian;
    std::string Arabic;
    std::string Indonesian;
    std::string Thai;
    std::string Malay;
    std::string Vietnamese;
};
// Makes `RowTypeOf` accept `StringTemplate` alone. It must precede any use that would instantiate
// the general `true`.
template <>
inline constexpr bool ReadsDerivedRows<StringTemplate> = false;

using StringTemplateByte = ConfigTable<StringTemplate>;

}  // namespace torvane
