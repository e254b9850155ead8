#pragma once

#include <string>

#include <tsl/ordered_map.h>

#include "framework/core/bindable_property.hpp"

namespace torvane {

/// A work skill at the level that its role has brought it to.
struct WorkSkillInfo {
    int SkillID = 0;
    int SkillLevel = 0;
    /// A fraction: 0.1 adds 10 %.
    float Addition = 0;
    /// A `GG::WorkSkillType`, which says whether `EffectID` is a job or a room.
    int SkillType = 0;
    int EffectID = 0;
};

/// By skill id, the first skill first.
using WorkSkills = tsl::ordered_map<int, WorkSkillInfo>;

/// What follows from a card at a level and a star. It is shared by `shared_ptr`; that of an owned role stays current.
/// The battle values keep the units of the card's row.
struct CharacterFullAttribute {
    CharacterFullAttribute(int id, int level, int star) : ID(id), Level(level), StarLv(star) {}

    int ID;
    Velmora::BindableProperty<int> Level;
    Velmora::BindableProperty<int> StarLv;
    /// A key of the string table.
    int nameID = 0;
    int jobId = 0;
    int quality = 0;
    int HP = 0;
    int ATK = 0;
    float Critical = 0;
    float scale = 0;
    int anim = 0;
    std::string weapon;
    int weaponHandIndex = 0;
    int setZone = 0;
    float dodge = 0;
    float HurtRatio = 0;
    float DamageRatio = 0;
    float BloodSuckingRatio = 0;
    float ThornRatio = 0;
    float MoveSpeed = 0;
    float AlarmRange = 0;
    float hitBackRatio = 0;
    bool getControl = false;
    float Frequency = 0;
    int Skill = 0;
    int warCry = 0;
    int deathWhisper = 0;
    WorkSkills workSkill;
    /// The factor on the income of the room in which the role works, before its skills.
    Velmora::BindableProperty<float> IncomeLvAddition;
};

}  // namespace torvane
