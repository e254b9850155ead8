#pragma once

#include <string>
#include <string_view>

/// The player's switches for sound effects, music, vibration and touch feedback. All start on.
namespace torvane::Voice {

/// The preferences that keep the switches, as "1" or "0".
inline constexpr std::string_view voice = "GameSetting_voice";
inline constexpr std::string_view music = "GameSetting_music";
inline constexpr std::string_view vibrator = "GameSetting_vibrator";
inline constexpr std::string_view touchFeedback = "GameSetting_touchFeedback";

/// Which background music plays, and whether it is paused.
struct MusicState {
    std::string BgMusicName_Play = "BGM:bg";
    std::string BgMusicName_Pause = "BGM:bg";
    bool IsPlayingBackMusic = false;
    bool IsPauseBackMusic = false;
};

MusicState& Music();

bool GetVoice();
bool GetMusic();
bool GetVibrator();
bool GetTouchFeedback();

void SetVoice(bool able);
/// With `doMusic` it also starts or pauses the music.
void SetMusic(bool able, bool doMusic);
/// These two let the player feel it when they are switched on.
void SetVibrator(bool able);
void SetTouchFeedback(bool able);

void PlayBgMusic();
void PlayNewBgMusic(std::string_view musicName);
void PauseBackMusic(std::string_view eventName = Music().BgMusicName_Pause);

}  // namespace torvane::Voice
