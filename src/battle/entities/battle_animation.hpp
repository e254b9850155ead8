#pragma once

#include <string_view>

#include "engine/graphics/properties.hpp"

/// The states and parameters of the controller that every fighter's animator has.
namespace torvane::BattleAnimation {

inline constexpr int BodyLayer = 0;
inline constexpr int FlinchLayer = 1;

inline constexpr std::string_view IdleStateName = "ground";
inline constexpr std::string_view AttackStateName = "Attack";
inline constexpr std::string_view GetHitStateName = "GetHit";
inline constexpr std::string_view AppearStateName = "Appear";

inline constexpr std::string_view SpeedID = "MoveSpeed";
inline constexpr std::string_view AttackID = "Attack";
inline constexpr std::string_view AttackProID = "AttackPro";
inline constexpr std::string_view WarCryID = "WarCry";
inline constexpr std::string_view DeathWhisperID = "DeathWhisper";
inline constexpr std::string_view DeadID = "IsDead";
inline constexpr std::string_view GetHitID = "GetHit";
inline constexpr std::string_view FaintID = "Faint";
inline constexpr std::string_view AppearID = "Appear";

/// Tints a fighter, and the zones of the field.
inline constexpr engine::ShaderId BaseColor = engine::BaseColorId;

}  // namespace torvane::BattleAnimation
