/*
 * Gives names to short codes: single characters for sizes and text colours, one-digit texts for
 * orientations, and negative integers for places, which keeps them apart from coordinates counted
 * from 0.
 */
#pragma once

#include <string_view>

/// Sizes, places and orientations, as they travel inside the texts of requests and answers.
namespace ORVIK::OVNativeConstants {

inline constexpr char ADSIZE_BANNER = '1';
inline constexpr char ADSIZE_IAB_MRECT = '2';
inline constexpr char ADSIZE_IAB_BANNER = '3';
inline constexpr char ADSIZE_IAB_LEADERBOARD = '4';
inline constexpr char ADSIZE_BANNER_AUTO = '5';

// The axis decides the meaning: -1 is left for x but top for y.
inline constexpr int ADPOS_X_LEFT = -1;
inline constexpr int ADPOS_X_CENTER = -2;
inline constexpr int ADPOS_Y_TOP = -1;
inline constexpr int ADPOS_Y_BOTTOM = -2;

// Not interchangeable with the ad places: -1 is the right edge here, while `ADPOS_X_LEFT` is -1
// too.
inline constexpr int MOREGAME_BUTTON_POS_X_RIGHT = -1;
inline constexpr int MOREGAME_BUTTON_POS_Y_BOTTOM = -1;
inline constexpr char MOREGAME_TEXT_HIDE = '0';
inline constexpr char MOREGAME_TEXT_COLOR_WHITE = '1';
inline constexpr char MOREGAME_TEXT_COLOR_BLACK = '2';

inline constexpr std::string_view DEVICE_ORIENTATION_UNKNOWN = "0";
inline constexpr std::string_view DEVICE_ORIENTATION_FACEUP = "1";
inline constexpr std::string_view DEVICE_ORIENTATION_FACEDOWN = "2";
inline constexpr std::string_view DEVICE_ORIENTATION_LandscapeLeft = "3";
inline constexpr std::string_view DEVICE_ORIENTATION_LandscapeRight = "4";
inline constexpr std::string_view DEVICE_ORIENTATION_Portrait = "5";
inline constexpr std::string_view DEVICE_ORIENTATION_PortraitUpsideDown = "6";

}  // namespace ORVIK::OVNativeConstants
