#pragma once

#include "gamedata/tables/config_table.hpp"

namespace torvane {

/// A role, an enemy or a castle. A role's id is its item id too.
struct CardInfoTemplate : TableRow<CardInfoTemplate> {
    static ColumnList<CardInfoTemplate> Columns();

    int name = 0;
    std::string pic;
    /// A key of the Role table.
    int anim = 0;
    std::string weapon;
    /// 1 left, 2 right.
    int weaponHand = 0;
    float modelScale = 0;
    std::string icon;
    std::string iconSmall;
    int jobType = 0;
    /// The quality, 1 to 4.
    int color = 0;
    int initialStar = 0;
    int starMax = 0;
    int shard = 0;
    /// Shards for a duplicate card.
    int mergeNum = 0;
    int outputRatio = 0;
    int workSkill1 = 0;
    /// The role levels at which the skill gains a level.
    std::vector<std::string> workSkillUp1;
    int workSkill2 = 0;
    std::vector<std::string> workSkillUp2;
    int passiveSkill1 = 0;
    std::string passiveSkillUp1;
    int passiveSkill2 = 0;
    std::string passiveSkillUp2;
    int life = 0;
    int atk = 0;
    int crit = 0;
    int crtiRatio = 0;
    int dodge = 0;
    int hurtRatio = 0;
    int damageRatio = 0;
    int bloodSuckingRatio = 0;
    int thornRatio = 0;
    float speed = 0;
    /// In tenths of a world unit.
    int alarmRange = 0;
    int hitBackRatio = 0;
    /// 1 when the unit can be made to faint.
    int getControl = 0;
    /// Seconds between attacks.
    float frequency = 0;
    int skill = 0;
    int warCry = 0;
    int deathWhisper = 0;
    /// Where the card may be dropped: 0 both zones, 1 the bottom one, 2 the top one.
    int setZone = 0;
};
using CardInfoTemplateByte = ConfigTable<CardInfoTemplate>;

/// The factors of a role level, in ascending order.
struct CardLevelTemplate : TableRow<CardLevelTemplate> {
    static ColumnList<CardLevelTemplate> Columns();

    /// The money for rising from this level to the next, as an amount: the crew is still levelled on maps whose coins
    /// are far beyond 32 bits.
    std::string cost;
    int needStars = 0;
    float outputRatio = 0;
    float atkRatio = 0;
    float lifeRatio = 0;
};
using CardLevelTemplateByte = ConfigTable<CardLevelTemplate>;

/// The factors of a star level.
struct CardGradeTemplate : TableRow<CardGradeTemplate> {
    static ColumnList<CardGradeTemplate> Columns();

    int cardCost = 0;
    std::vector<std::string> itemCost;
    float outputScale = 0;
    float atkScale = 0;
    float lifeScale = 0;
};
using CardGradeTemplateByte = ConfigTable<CardGradeTemplate>;

/// What a role adds to the room that it works in.
struct WorkSkillTemplate : TableRow<WorkSkillTemplate> {
    static ColumnList<WorkSkillTemplate> Columns();

    std::string name;
    std::string des;
    /// A job or a room, as `effectType` says.
    int effectId = 0;
    int effectType = 0;
    /// The addition at skill level 1, as a fraction.
    float effectConfig = 0;
    float risePerLevel = 0;
    std::string icon;
    std::string iconColor;
};
using WorkSkillTemplateByte = ConfigTable<WorkSkillTemplate>;

}  // namespace torvane
