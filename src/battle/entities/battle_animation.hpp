#pragma once

/// The layers of the controller that every fighter's animator has. Its states and parameters are named on the
/// battlefield's controller.
namespace torvane::BattleAnimation {

inline constexpr int BodyLayer = 0;
inline constexpr int FlinchLayer = 1;

}  // namespace torvane::BattleAnimation
