/*
 * Lists the key and the fifteen language texts of a string row in stream order, for `TableRow` to
 * read and write.
 */
#include "gamedata/tables/string_table.hpp"

namespace torvane {

ColumnList<StringTemplate> StringTemplate::Columns() {
    using Row = StringTemplate;
    // All cells are texts, so two swapped entries would load without an error and show one
    // language in place of the other.
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},
        {"ChineseSimplified", &Row::ChineseSimplified},
        {"ChineseTraditional", &Row::ChineseTraditional},
        {"English", &Row::English},
        {"French", &Row::French},
        {"German", &Row::German},
        {"Japanese", &Row::Japanese},
        {"Korean", &Row::Korean},
        {"Spanish", &Row::Spanish},
        {"Portuguese", &Row::Portuguese},
        {"Russian", &Row::Russian},
        {"Arabic", &Row::Arabic},
        {"Indonesian", &Row::Indonesian},
        {"Thai", &Row::Thai},
        {"Malay", &Row::Malay},
        {"Vietnamese", &Row::Vietnamese},
    };
    return List;
}

}  // namespace torvane
