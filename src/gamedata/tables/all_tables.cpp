/*
 * Requires each configuration table in the order that `ForEachTable` lists them.
 */
#include "gamedata/tables/all_tables.hpp"

namespace torvane {

void RequireAllTables() {
    ForEachTable([]<class Row>() { ConfigTable<Row>::Required(); });
}

}  // namespace torvane
