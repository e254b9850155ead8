#pragma once

#include "gamedata/tables/config_table.hpp"

namespace torvane {

/// The enemy side of one battle.
struct BattleMonsterTemplate : TableRow<BattleMonsterTemplate> {
    static ColumnList<BattleMonsterTemplate> Columns();

    int name = 0;
    std::string nameNum;
    int level = 0;
    int star = 0;
    /// The enemy castle.
    int boss = 0;
    /// The five pools of enemies that a spawn's `monsterLib` picks from.
    std::vector<int> group1;
    std::vector<int> group2;
    std::vector<int> group3;
    std::vector<int> group4;
    std::vector<int> group5;
    /// The waves, in the order of play.
    std::vector<int> refresh;
};
using BattleMonsterTemplateByte = ConfigTable<BattleMonsterTemplate>;

/// One spawn of a wave. Waves stand in ascending order, each with its rows together.
struct BattleTemplate : TableRow<BattleTemplate> {
    static ColumnList<BattleTemplate> Columns();

    std::string group;
    /// Seconds into the wave.
    float time = 0;
    /// A cell of the enemy area, from 1.
    int position = 0;
    int monsterLib = 0;
};
using BattleTemplateByte = ConfigTable<BattleTemplate>;

/// A battle skill. Distances are in tenths of a world unit, strengths in percent and times in seconds.
struct SkillTemplate : TableRow<SkillTemplate> {
    static ColumnList<SkillTemplate> Columns();

    int name = 0;
    int des = 0;
    int atkDistance = 0;
    /// Up to 2 the area lies round the target; above, round the attacker.
    int atkType = 0;
    int atkRange = 0;
    int rectWidth = 0;
    int angle = 0;
    std::string atkAnim;
    std::string sparkAnim;
    /// The projectile, if any.
    std::string throwAnim;
    /// An effect that deals the damage at the `hurtTrigger` times.
    std::string throwEffect;
    std::vector<float> hurtTrigger;
    std::string hitEffect;
    int slowDown = 0;
    int slowDownTime = 0;
    int hitBack = 0;
    int noInterrupt = 0;
    float faint = 0;
    int damage = 0;
    std::string icon;
    std::string iconColor;
};
using SkillTemplateByte = ConfigTable<SkillTemplate>;

/// A model and its clips; "Unknown" keeps the default clip.
struct RoleTemplate : TableRow<RoleTemplate> {
    static ColumnList<RoleTemplate> Columns();

    std::string skeleton;
    std::string model;
    std::string move;
    std::string idle;
    std::string die;
    std::string hit;
    std::string faint;
    std::string appear;
    std::string atk;
    std::string atkPro;
    std::string atkWarCry;
    std::string atkDeathWhispe;
};
using RoleTemplateByte = ConfigTable<RoleTemplate>;

/// The columns of `BattleMonsterTemplate` as texts. No rule reads it.
struct TestRawTemplate : TableRow<TestRawTemplate> {
    static ColumnList<TestRawTemplate> Columns();

    int name = 0;
    std::string nameNum;
    int level = 0;
    int star = 0;
    std::string boss;
    std::vector<std::string> group1;
    std::vector<std::string> group2;
    std::vector<std::string> group3;
    std::vector<std::string> group4;
    std::vector<std::string> group5;
    std::vector<std::string> refresh;
};
using TestRawTemplateByte = ConfigTable<TestRawTemplate>;

}  // namespace torvane
