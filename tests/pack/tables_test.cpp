/*
 * Checks the reading of CSV tables and the rules that the game's tables must keep. The first tests
 * feed text straight to a table; the others lay a changed file over the shipped tables and expect
 * a complaint that names the place of the mistake. ComplaintOf turns a thrown content error into
 * text, and "none" means that nothing was wrong.
 */
#include <fmt/ranges.h>

#include "engine/resources/resources.hpp"
#include "gamedata/tables/all_tables.hpp"
#include "pack/packer.hpp"
#include "pack/table_checks.hpp"
#include "pack/table_source.hpp"
#include "support/engine_test.hpp"
#include "support/project_folders.hpp"

namespace pack {
namespace {

using namespace torvane;
using testing::ElementsAre;
using testing::HasSubstr;

std::string ComplaintOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const engine::ContentError& error) {
        return error.what();
    }
    return "none";
}

/// Lays changed files over the game's own tables.
class TableChecks : public support::EngineTest {
protected:
    void Replace(const std::string& table, std::string_view csv) {
        support::WriteText(overlay / "tables" / (table + ".csv"), csv);
    }

    /// Changes one cell of a table's last row.
    void Spoil(const std::string& table, std::string_view column, const std::string& value) {
        // Earlier changes go first, so each case has just one broken cell. The rows are then read
        // from the shipped table, not from the overlay.
        std::filesystem::remove_all(overlay);
        auto records = ParseCsv(support::ReadText(content / "tables" / (table + ".csv")), {});
        const auto& header = records.front().cells;
        // An unknown column gives an index past the last cell, and at() throws, so a misspelt case
        // can't pass unnoticed.
        records.back().cells.at(static_cast<std::size_t>(std::ranges::find(header, column) - header.begin())) = value;
        std::string csv;
        // Each cell is quoted, so commas and line breaks inside it stay part of the cell.
        for (const CsvRecord& record : records) csv += fmt::format("\"{}\"\n", fmt::join(record.cells, "\",\""));
        Replace(table, csv);
    }

    const engine::Path content = support::SourceFolder() / "content";
    const engine::Path overlay = folder.Path() / "overlay";
    // Must stay below the two paths, since members are initialised in the order of their
    // declaration. The tests change the overlay after this object is made.
    Packing packing{{content, overlay}};
};

TEST(TableSource, ReadsQuotesCommentsArraysAndColumnsInAnyOrder) {
    TableSource<GlobalTemplate> table;
    // The text has a byte order mark, columns out of order, a comment with a lone quote, an empty
    // line, and a cell with doubled quotes and a line break.
    table.Append("\xEF\xBB\xBFintArray,key,num\r\n# a, \"note\r\n\r\n1|-2,a,\"x,\"\"y\"\"\nz\"\r\n,b,", {nullptr, 1});
    EXPECT_THAT(table.Find("a")->intArray, ElementsAre(1, -2));
    EXPECT_EQ(table.Find("a")->num, "x,\"y\"\nz");
    EXPECT_EQ(table.Find("b")->origin.line, 6);
}

TEST(TableSource, RefusesWhatItCannotRead) {
    // In order: a fraction for a whole number, an empty array item, a byte that is no UTF-8, a
    // repeated key, an unknown column, a missing cell, an open quote, text behind a quote, and no
    // header at all.
    const std::pair<const char*, const char*> cases[] = {
        {"key,level\n1,1.5", "t.csv:2: row \"1\", column \"level\""},
        {"key,refresh\n1,1||2", "column \"refresh\""},
        {"key,nameNum\n1,\xFF", "column \"nameNum\""},
        {"key\n1\n1", "t.csv:3: row \"1\", column \"key\": the row of line 2 has it already"},
        {"key,lvl\n", "column \"lvl\" is unknown"},
        {"key,level\n1", "1 cells stand under 2"},
        {"key\n\"1", "never closed"},
        {"key\n\"1\"2", "after a closing quote"},
        {"", "header"}};
    for (const auto& [csv, complaint] : cases) {
        const engine::Origin origin{std::make_shared<std::string>("t.csv"), 1};
        // A new table for each case, or the key 1 of an earlier case would count as a duplicate.
        EXPECT_THAT(ComplaintOf([&] { TableSource<BattleMonsterTemplate>().Append(csv, origin); }),
                    HasSubstr(complaint));
    }
}

TEST_F(TableChecks, NameTheFileAndColumnOfABrokenReferenceOrRule) {
    // Table, column and the value that goes into the last row. Many are references to rows that
    // don't exist; the others break a rule of their column.
    const std::array<const char*, 3> cases[] = {{"Map", "sequence", "999"},         {"Map", "battleMonster", "999"},
                                                {"Map", "averageRoleLevel", "999"}, {"Map", "autoNeed", "1"},
                                                {"Map", "costInitial", "5KM"},      {"BattleMonster", "boss", "999"},
                                                {"BattleMonster", "group3", "999"}, {"BattleMonster", "refresh", "999"},
                                                {"Battle", "group", "1"},           {"Battle", "position", "0"},
                                                {"CardInfo", "anim", "999"},        {"CardInfo", "warCry", "999"},
                                                {"CardLevel", "key", "999"},        {"CardLevel", "cost", "5KM"},
                                                {"Item", "useResult", "999"},       {"Item", "des", "nothing"},
                                                {"DropSet", "drop", "999|1|1"},     {"Drop", "item", "999"},
                                                {"Order", "group", "999"},          {"Order", "award", "999|1"},
                                                {"Order", "des", "Do something"},   {"Shop", "shopItem", "999|999|999"},
                                                {"ShopItem", "itemId", "999"},      {"Global", "intArray", "201"},
                                                {"WorkSkill", "effectId", "999"},   {"String/roles", "Japanese", ""},
                                                {"CardLevel", "needStars", "2"}};
    for (const auto& [table, column, value] : cases) {
        Spoil(table, column, value);
        // The pattern asks for file, line, row and column but leaves the reason open, so the
        // wording of a rule can change freely.
        EXPECT_THAT(ComplaintOf([&] { CheckTableRules(packing); }),
                    testing::ContainsRegex(fmt::format("{}.csv:[0-9]+: row .*, column \"{}\"", table, column)));
    }
}

TEST_F(TableChecks, RefuseALevelRatioWhosePowersOutgrowAnAmount) {
    std::string globals = support::ReadText(content / "tables" / "Global.csv");
    const std::size_t at = globals.find("building_levelup_ratio,");
    // Replaces the row up to its line break, which stays. This relies on key and num being the
    // first two columns of the file.
    globals.replace(at, globals.find('\n', at) - at, "building_levelup_ratio,3,");
    Replace("Global", globals);
    EXPECT_THAT(ComplaintOf([&] { CheckTableRules(packing); }),
                testing::ContainsRegex("Global.csv:[0-9]+: row \"building_levelup_ratio\", column \"num\""));
}

TEST_F(TableChecks, NameACharacterThatNoFontHas) {
    // Adds a table of strings in which only the Japanese cell holds a character outside the fonts.
    // The whole packing has to run here, not just the table rules.
    Replace("String/more", "key,English,ChineseSimplified,ChineseTraditional,Japanese\nnew,a,a,a,\U0001F9A6");
    EXPECT_THAT(ComplaintOf([&] { Pack({content, overlay}); }), HasSubstr("column \"Japanese\": no font has U+1F9A6"));
}

TEST_F(TableChecks, NameMissingArt) {
    // A lone header leaves these tables without rows, so a complaint can only come from the row
    // that a case puts in.
    for (const char* table : {"CardInfo", "Room", "WorkSkill", "Item", "Order", "Role", "Skill"}) Replace(table, "key");
    // The otter and its move clip are there, so the fourth case gets past both. It also gets past
    // the clip named Unknown and stops at the missing fall. A skill without an effect needs no
    // art.
    SetBuiltIn({{"Prefab/Character/otter", "DataAsset"}, {"Animation/move", "DataAsset"}});
    const std::array<const char*, 3> cases[] = {
        {"Room", "key,Icon\n101,hut", "UI/Atlas/BuildRoomPanel#hut"},
        {"CardInfo", "key,weapon\n1,oar", "Prefab/Weapon/oar"},
        {"Role", "key,model\n1,fox", "Prefab/Character/fox"},
        {"Role", "key,model,move,idle,die\n1,otter,move,Unknown,fall", "Animation/fall"},
        {"Skill", "key,hitEffect\n1,pow", "Prefab/Effect/pow"},
        {"Skill", "key\n1", "none"}};
    for (const auto& [table, csv, complaint] : cases) {
        Replace(table, csv);
        const auto check = [&] {
            CheckTableArt(packing);
            CheckTableClips(packing);
        };
        EXPECT_THAT(ComplaintOf(check), HasSubstr(complaint));
        // Empties the table again, so its row can't spoil the next case.
        Replace(table, "key");
    }
}

}  // namespace
}  // namespace pack
