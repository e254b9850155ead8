#pragma once

#include <string>
#include <string_view>

/// The player's switches for sound effects, music, vibration and touch feedback. All start on.
namespace torvane::Voice {

/// Which background music plays, and whether it is paused.
struct MusicState {
    std::string bgMusicNamePlay = "BGM:bg";
    std::string bgMusicNamePause = "BGM:bg";
    bool isPlayingBackMusic = false;
    bool isPauseBackMusic = false;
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
void PauseBackMusic(std::string_view eventName = Music().bgMusicNamePause);

}  // namespace torvane::Voice
