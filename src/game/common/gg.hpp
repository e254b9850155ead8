/*
 * Holds the fixed strings and sort numbers by which code finds saves, scenes, assets, sprites and
 * animations, plus two helpers that turn a job id into a sprite name and a text key. Everything
 * but the sprite name is a compile-time constant. The values have to match the content letter for
 * letter, so changing one means changing its counterpart as well.
 */
#pragma once

#include <string>
#include <string_view>

#include "gamedata/tables/codes.hpp"

/// The names that the game shares with its content and its save files.
namespace torvane::GG {

namespace DataSaveString {
// Data already saved is known by these values, so a changed one no longer matches existing saves.
inline constexpr std::string_view SAVE_USER = "s_user";
inline constexpr std::string_view SAVE_ROOM = "s_room";
inline constexpr std::string_view SAVE_TASK = "s_task";
inline constexpr std::string_view SAVE_CHARACTER = "s_character";
inline constexpr std::string_view SAVE_GOODS_INVENTORY = "s_goods";
inline constexpr std::string_view SAVE_Shop_LIST = "s_shoplist";
}  // namespace DataSaveString

namespace SceneName {
inline constexpr std::string_view BattleScene = "BattleScene";
/// Followed by the map's id.
inline constexpr std::string_view MainScene = "Zone_";
inline constexpr std::string_view LoadingScene = "Loading";
}  // namespace SceneName

namespace PoolName {
inline constexpr std::string_view HealthBar = "Health";
}  // namespace PoolName

namespace FixedObjectName {
// A path of object names from parent to child, parted by slashes; renaming or moving any object on
// it breaks the match.
inline constexpr std::string_view UIRootName = "Camera/UICamera/UIRoot";
inline constexpr std::string_view UIMarkName = "UIMark";
}  // namespace FixedObjectName

namespace AssetPath {
// Each folder ends in a slash, so that a name can be appended directly.
inline constexpr std::string_view DynamicTexturePath = "UI/Atlas/";
inline constexpr std::string_view ParticlesPath = "Prefab/ZoneParticle/";
inline constexpr std::string_view UIPrefabPath = "UI/Prefab/";
inline constexpr std::string_view AnimationClipPath = "Animation/";
inline constexpr std::string_view CharacterPath = "Prefab/Character/";
inline constexpr std::string_view WeaponPath = "Prefab/Weapon/";
inline constexpr std::string_view EffectPath = "Prefab/Effect/";
}  // namespace AssetPath

namespace AtlasName {
// Bare sheet names: `LoadAtlasSprite` adds the folder and the suffix, which makes "Common" into
// "UI/Atlas/Common.dyn".
inline constexpr std::string_view MainPanel = "MainPanel";
inline constexpr std::string_view RoleIcon = "RoleIcon";
inline constexpr std::string_view SkillIcon = "SkillIcon";
inline constexpr std::string_view Common = "Common";
inline constexpr std::string_view FollowRoleIcon = "FollowRoleIcon";
inline constexpr std::string_view BuildRoomPanel = "BuildRoomPanel";
inline constexpr std::string_view RoomPanel = "RoomPanel";
inline constexpr std::string_view Task = "Task";
inline constexpr std::string_view ItemIcon = "ItemIcon";
}  // namespace AtlasName

namespace UISortInitialValue {
// Each start leaves room below the next. In steps of `SortInterval`, the ground range holds 20
// places, 1000 to 2900, before it would meet the normal range at 3000.
inline constexpr int GroundStartSort = 1000;
inline constexpr int NormalStartSort = 3000;
inline constexpr int UpperStartSort = 7000;
inline constexpr int TopStartSort = 9000;
inline constexpr int SortInterval = 100;
}  // namespace UISortInitialValue

namespace AnimationName {
// The values don't follow the constants' names throughout: `Atk` is "attack", while `AtkPro` is
// "atkPro".
inline constexpr std::string_view Move = "move";
inline constexpr std::string_view Idle = "idle";
inline constexpr std::string_view Die = "die";
inline constexpr std::string_view Hit = "hit";
inline constexpr std::string_view Faint = "faint";
inline constexpr std::string_view Appear = "appear";
inline constexpr std::string_view Atk = "attack";
inline constexpr std::string_view AtkPro = "atkPro";
inline constexpr std::string_view AtkWarCry = "atkWarCry";
/// One letter short, as in the animation assets.
inline constexpr std::string_view AtkDeathWhisper = "atkDeathWhispe";
}  // namespace AnimationName

namespace TextSprite {
// Tags to be put inside a text, where the number picks the icon.
inline constexpr std::string_view Money = "<sprite=3>";
inline constexpr std::string_view Auto = "<sprite=4>";
inline constexpr std::string_view Time = "<sprite=5>";
inline constexpr std::string_view Up = "<sprite=6>";
inline constexpr std::string_view Down = "<sprite=7>";
}  // namespace TextSprite

/// A sprite of the sheet "Common".
inline std::string GetJobIconPathById(int jobId) {
    // The zero belongs to the prefix and is no padding: job 2 gives "icon_jzlx02", but job 10
    // would give "icon_jzlx010".
    return "icon_jzlx0" + std::to_string(jobId);
}

/// The key of a job's name in the string table.
constexpr std::string_view GetStrIdByJobId(int id) {
    if (id == JobType::Business) return "70";
    // Any id other than the two named jobs ends at "72", an unknown one included.
    return id == JobType::Violence ? "71" : "72";
}

}  // namespace torvane::GG
