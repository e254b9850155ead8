/*
 * Ties the column names of the battle tables to the members of their row structs. Each `Columns`
 * returns a constant list of pairs, a quoted name and a pointer to a member, and the member's own
 * type tells what the column holds. A new field needs an entry here as well as in its struct. The
 * name is plain text that the compiler does not compare with the member, so renaming one leaves
 * the other as it was.
 */
#include "gamedata/tables/battle_tables.hpp"

namespace torvane {

ColumnList<BattleMonsterTemplate> BattleMonsterTemplate::Columns() {
    using Row = BattleMonsterTemplate;
    // Static, so that the array outlives the call and the returned list may refer to it. Its
    // length follows from the entries, so adding one needs no count changed.
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},       {"name", &Row::name},     {"nameNum", &Row::nameNum}, {"level", &Row::level},
        {"star", &Row::star},     {"boss", &Row::boss},     {"group1", &Row::group1},   {"group2", &Row::group2},
        {"group3", &Row::group3}, {"group4", &Row::group4}, {"group5", &Row::group5},   {"refresh", &Row::refresh},
    };
    return List;
}

ColumnList<BattleTemplate> BattleTemplate::Columns() {
    using Row = BattleTemplate;
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},           {"group", &Row::group},           {"time", &Row::time},
        {"position", &Row::position}, {"monsterLib", &Row::monsterLib},
    };
    return List;
}

ColumnList<SkillTemplate> SkillTemplate::Columns() {
    using Row = SkillTemplate;
    // The types are mixed: `hurtTrigger` is a list of fractions and `faint` a fraction, while
    // `slowDownTime` takes whole numbers only.
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},
        {"name", &Row::name},
        {"des", &Row::des},
        {"atkDistance", &Row::atkDistance},
        {"atkType", &Row::atkType},
        {"atkRange", &Row::atkRange},
        {"rectWidth", &Row::rectWidth},
        {"angle", &Row::angle},
        {"atkAnim", &Row::atkAnim},
        {"sparkAnim", &Row::sparkAnim},
        {"throwAnim", &Row::throwAnim},
        {"throwEffect", &Row::throwEffect},
        {"hurtTrigger", &Row::hurtTrigger},
        {"hitEffect", &Row::hitEffect},
        {"slowDown", &Row::slowDown},
        {"slowDownTime", &Row::slowDownTime},
        {"hitBack", &Row::hitBack},
        {"noInterrupt", &Row::noInterrupt},
        {"faint", &Row::faint},
        {"damage", &Row::damage},
        {"icon", &Row::icon},
        {"iconColor", &Row::iconColor},
    };
    return List;
}

ColumnList<RoleTemplate> RoleTemplate::Columns() {
    using Row = RoleTemplate;
    // `faint` is a text here, the name of a clip, unlike the number of the same name in
    // `SkillTemplate`.
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},
        {"skeleton", &Row::skeleton},
        {"model", &Row::model},
        {"move", &Row::move},
        {"idle", &Row::idle},
        {"die", &Row::die},
        {"hit", &Row::hit},
        {"faint", &Row::faint},
        {"appear", &Row::appear},
        {"atk", &Row::atk},
        {"atkPro", &Row::atkPro},
        {"atkWarCry", &Row::atkWarCry},
        {"atkDeathWhispe", &Row::atkDeathWhispe},
    };
    return List;
}

ColumnList<TestRawTemplate> TestRawTemplate::Columns() {
    using Row = TestRawTemplate;
    // The names match those of `BattleMonsterTemplate`, but `boss`, the five groups and `refresh`
    // point to text members here, so a change to one list does not carry over to the other.
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},       {"name", &Row::name},     {"nameNum", &Row::nameNum}, {"level", &Row::level},
        {"star", &Row::star},     {"boss", &Row::boss},     {"group1", &Row::group1},   {"group2", &Row::group2},
        {"group3", &Row::group3}, {"group4", &Row::group4}, {"group5", &Row::group5},   {"refresh", &Row::refresh},
    };
    return List;
}

}  // namespace torvane
