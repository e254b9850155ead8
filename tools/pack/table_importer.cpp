/*
 * Packs each table of the game as a "DataAsset", then checks the rules between the tables at once,
 * and leaves art, clips and glyphs to the stage `Check`, when the assets they look for have been
 * added.
 */
#include "gamedata/tables/all_tables.hpp"
#include "pack/table_checks.hpp"
#include "pack/table_source.hpp"

namespace pack {
namespace {

void ImportTables(Packing& packing) {
    std::vector<Source> unread = packing.Sources("tables", ".csv");
    if (unread.empty()) return;
    torvane::ForEachTable([&]<class Row>() {
        packing.AddAsset(torvane::ConfigTable<Row>::AssetName(), "DataAsset", {}, TableSource<Row>(packing).Encode());
        // Crosses off the files that this table reads, so that what remains belongs to no table,
        // such as one with a misspelt name.
        std::erase_if(unread, TableSource<Row>::Reads);
    });
    if (!unread.empty()) throw engine::ContentError(unread.front().At(), "there is no table of this name");
    CheckTableRules(packing);
}

const RegisterStep step(Stage::Import, "tables", ImportTables);
const RegisterStep artStep(Stage::Check, "table art", CheckTableArt);
const RegisterStep clipStep(Stage::Check, "table clips", CheckTableClips);
const RegisterStep glyphStep(Stage::Check, "table glyphs", CheckTableGlyphs);

}  // namespace
}  // namespace pack
