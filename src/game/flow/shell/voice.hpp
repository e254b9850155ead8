#pragma once

#include <string>
#include <string_view>

#include "engine/core/global.hpp"

/// The player's switches for sound effects, music, vibration and touch feedback. All start on.
namespace torvane::Voice {

/// The preferences that keep the switches, as "1" or "0".
inline constexpr std::string_view voice = "GameSetting_voice";
inline constexpr std::string_view music = "GameSetting_music";
inline constexpr std::string_view vibrator = "GameSetting_vibrator";
inline constexpr std::string_view touchFeedback = "GameSetting_touchFeedback";

/// Which background music plays, and whether it is paused.
inline std::string BgMusicName_Play = "BGM:bg";
inline std::string BgMusicName_Pause = "BGM:bg";
inline bool IsPlayingBackMusic = false;
inline bool IsPauseBackMusic = false;
[[maybe_unused]] inline const bool musicResets =
    engine::ResetsWithGlobals(BgMusicName_Play) && engine::ResetsWithGlobals(BgMusicName_Pause) &&
    engine::ResetsWithGlobals(IsPlayingBackMusic) && engine::ResetsWithGlobals(IsPauseBackMusic);

bool GetVoice();
bool GetMusic();
bool GetVibrator();
bool GetTouchFeedback();

void SetVoice(bool able);
/// With `DoMusic` it also starts or pauses the music.
void SetMusic(bool able, bool DoMusic);
/// These two let the player feel it when they are switched on.
void SetVibrator(bool able);
void SetTouchFeedback(bool able);

void PlayBgMusic();
void PlayNewBgMusic(std::string_view musicName);
void PauseBackMusic();
void PauseBackMusic(std::string_view eventName);

}  // namespace torvane::Voice
