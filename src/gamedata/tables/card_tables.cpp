/*
 * Ties the column names of the card, level, grade and work skill tables to the members of their
 * row structs. Each `Columns` hands out a constant list that pairs a quoted name with a pointer to
 * a member, whose type decides the form of the value. Columns that share a name across these
 * tables can differ in type, so an entry is best checked against its own struct.
 */
#include "gamedata/tables/card_tables.hpp"

namespace torvane {

ColumnList<CardInfoTemplate> CardInfoTemplate::Columns() {
    using Row = CardInfoTemplate;
    // `key` is inherited from `TableRow`; the other members are declared in the struct itself. The
    // two `workSkillUp` columns are lists of texts, while the two `passiveSkillUp` columns are
    // single texts, so the pairs cannot be handled alike. Odd spellings such as `crtiRatio` stand
    // in both the name and the member, and correcting the quoted one alone would change the column
    // that is asked for.
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},
        {"name", &Row::name},
        {"pic", &Row::pic},
        {"anim", &Row::anim},
        {"weapon", &Row::weapon},
        {"weaponHand", &Row::weaponHand},
        {"modelScale", &Row::modelScale},
        {"icon", &Row::icon},
        {"iconSmall", &Row::iconSmall},
        {"jobType", &Row::jobType},
        {"color", &Row::color},
        {"initialStar", &Row::initialStar},
        {"starMax", &Row::starMax},
        {"shard", &Row::shard},
        {"mergeNum", &Row::mergeNum},
        {"outputRatio", &Row::outputRatio},
        {"workSkill1", &Row::workSkill1},
        {"workSkillUp1", &Row::workSkillUp1},
        {"workSkill2", &Row::workSkill2},
        {"workSkillUp2", &Row::workSkillUp2},
        {"passiveSkill1", &Row::passiveSkill1},
        {"passiveSkillUp1", &Row::passiveSkillUp1},
        {"passiveSkill2", &Row::passiveSkill2},
        {"passiveSkillUp2", &Row::passiveSkillUp2},
        {"life", &Row::life},
        {"atk", &Row::atk},
        {"crit", &Row::crit},
        {"crtiRatio", &Row::crtiRatio},
        {"dodge", &Row::dodge},
        {"hurtRatio", &Row::hurtRatio},
        {"damageRatio", &Row::damageRatio},
        {"bloodSuckingRatio", &Row::bloodSuckingRatio},
        {"thornRatio", &Row::thornRatio},
        {"speed", &Row::speed},
        {"alarmRange", &Row::alarmRange},
        {"hitBackRatio", &Row::hitBackRatio},
        {"getControl", &Row::getControl},
        {"frequency", &Row::frequency},
        {"skill", &Row::skill},
        {"warCry", &Row::warCry},
        {"deathWhisper", &Row::deathWhisper},
        {"setZone", &Row::setZone},
    };
    return List;
}

ColumnList<CardLevelTemplate> CardLevelTemplate::Columns() {
    using Row = CardLevelTemplate;
    // `cost` is a text, so it can hold amounts beyond an `int`. `outputRatio` is a fraction here
    // but a whole number in `CardInfoTemplate`.
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},
        {"cost", &Row::cost},
        {"needStars", &Row::needStars},
        {"outputRatio", &Row::outputRatio},
        {"atkRatio", &Row::atkRatio},
        {"lifeRatio", &Row::lifeRatio},
    };
    return List;
}

ColumnList<CardGradeTemplate> CardGradeTemplate::Columns() {
    using Row = CardGradeTemplate;
    // `cardCost` is one number, while `itemCost` is a list of texts.
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},           {"cardCost", &Row::cardCost},
        {"itemCost", &Row::itemCost}, {"outputScale", &Row::outputScale},
        {"atkScale", &Row::atkScale}, {"lifeScale", &Row::lifeScale},
    };
    return List;
}

ColumnList<WorkSkillTemplate> WorkSkillTemplate::Columns() {
    using Row = WorkSkillTemplate;
    // `name` and `des` are texts here, whereas `name` in `CardInfoTemplate` is a number.
    // `effectId` has no meaning without `effectType`, so the two columns belong together.
    static constexpr Column<Row> List[] = {
        {"key", &Row::key},
        {"name", &Row::name},
        {"des", &Row::des},
        {"effectId", &Row::effectId},
        {"effectType", &Row::effectType},
        {"effectConfig", &Row::effectConfig},
        {"risePerLevel", &Row::risePerLevel},
        {"icon", &Row::icon},
        {"iconColor", &Row::iconColor},
    };
    return List;
}

}  // namespace torvane
