#include "game/flow/shell/voice.hpp"

#include "engine/core/global.hpp"
#include "engine/platform/input.hpp"
#include "game/flow/shell/game_setting.hpp"
#include "native/ov_native.hpp"
#include "sound/runtime/sound_manager.hpp"

namespace torvane::Voice {
namespace {

constexpr std::string_view VoiceKey = "GameSetting_voice";
constexpr std::string_view MusicKey = "GameSetting_music";
constexpr std::string_view VibratorKey = "GameSetting_vibrator";
constexpr std::string_view TouchFeedbackKey = "GameSetting_touchFeedback";

bool IsOn(std::string_view key) {
    return GameSetting::GetConfig(key, "1") == "1";
}

void Switch(std::string_view key, bool on) {
    GameSetting::SetConfig(key, on ? "1" : "0");
}

}  // namespace

MusicState& Music() {
    return engine::Global<MusicState>();
}

bool GetVoice() {
    return IsOn(VoiceKey);
}

bool GetMusic() {
    return IsOn(MusicKey);
}

bool GetVibrator() {
    return IsOn(VibratorKey);
}

bool GetTouchFeedback() {
    return IsOn(TouchFeedbackKey);
}

void SetVoice(bool able) {
    Switch(VoiceKey, able);
}

void SetMusic(bool able, bool doMusic) {
    Switch(MusicKey, able);
    if (doMusic) able ? PlayBgMusic() : PauseBackMusic();
}

void SetVibrator(bool able) {
    Switch(VibratorKey, able);
    if (able) engine::Input().vibrationRequested.SendGuarded();
}

void SetTouchFeedback(bool able) {
    Switch(TouchFeedbackKey, able);
    if (able) ORVIK::OVNative::Instance().PlayUIImpactFeedback(1);
}

void PlayBgMusic() {
    if (GetMusic()) OVLibrarySound::SoundManager::ExecuteEvent(Music().bgMusicNamePlay);
}

void PlayNewBgMusic(std::string_view musicName) {
    if (!GetMusic()) return;
    Music().bgMusicNamePlay = musicName;
    Music().isPlayingBackMusic = true;
    Music().isPauseBackMusic = false;
    OVLibrarySound::SoundManager::ExecuteEvent(musicName);
}

void PauseBackMusic(std::string_view eventName) {
    Music().isPauseBackMusic = true;
    OVLibrarySound::SoundManager::ExecuteEvent(eventName);
}

}  // namespace torvane::Voice
