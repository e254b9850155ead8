/*
 * Keeps the player's four switches in the preferences and starts or pauses the background music
 * through sound events. The name of the current music is shared state, which PlayNewBgMusic sets
 * and PlayBgMusic plays again.
 */
#include "game/flow/shell/voice.hpp"

#include "engine/platform/input.hpp"
#include "game/flow/shell/game_setting.hpp"
#include "native/ov_native.hpp"
#include "sound/runtime/sound_manager.hpp"

namespace torvane::Voice {
namespace {

bool IsOn(std::string_view key) {
    // A switch that was never stored reads as "1", so it is on; any other text than "1" is off.
    return GameSetting::GetConfig(key, "1") == "1";
}

void Switch(std::string_view key, bool on) {
    GameSetting::SetConfig(key, on ? "1" : "0");
}

}  // namespace

bool GetVoice() {
    return IsOn(voice);
}

bool GetMusic() {
    return IsOn(music);
}

bool GetVibrator() {
    return IsOn(vibrator);
}

bool GetTouchFeedback() {
    return IsOn(touchFeedback);
}

void SetVoice(bool able) {
    Switch(voice, able);
}

void SetMusic(bool able, bool DoMusic) {
    // Stored before the music is started, because PlayBgMusic reads the switch back and would stay
    // silent on the old value.
    Switch(music, able);
    if (DoMusic) able ? PlayBgMusic() : PauseBackMusic();
}

void SetVibrator(bool able) {
    Switch(vibrator, able);
    if (able) engine::Input().vibrationRequested.SendGuarded();
}

void SetTouchFeedback(bool able) {
    Switch(touchFeedback, able);
    if (able) ORVIK::OVNative::Instance().PlayUIImpactFeedback(1);
}

void PlayBgMusic() {
    if (GetMusic()) OVLibrarySound::SoundManager::ExecuteEvent(BgMusicName_Play);
}

void PlayNewBgMusic(std::string_view musicName) {
    if (!GetMusic()) return;
    BgMusicName_Play = musicName;
    IsPlayingBackMusic = true;
    IsPauseBackMusic = false;
    OVLibrarySound::SoundManager::ExecuteEvent(musicName);
}

// Does not look at the music switch, since SetMusic has already stored it as off when it calls
// this.
void PauseBackMusic() {
    IsPauseBackMusic = true;
    OVLibrarySound::SoundManager::ExecuteEvent(BgMusicName_Pause);
}

void PauseBackMusic(std::string_view eventName) {
    IsPauseBackMusic = true;
    OVLibrarySound::SoundManager::ExecuteEvent(eventName);
}

}  // namespace torvane::Voice
