/*
 * Ties a sound event to the button or toggle on the same object. The listener is added once at the
 * start, by `uiType`, so a later change of that field has no effect.
 */
#include "ui/core/button_sound_effect.hpp"

#include "engine/canvas/button.hpp"
#include "engine/canvas/toggle.hpp"
#include "game/flow/shell/voice.hpp"
#include "sound/runtime/sound_manager.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<ButtonSoundEffect> registration;

}  // namespace

void ButtonSoundEffect::Describe(engine::Fields<ButtonSoundEffect>& fields) {
    fields.Add("buttonSoundEventName", &ButtonSoundEffect::buttonSoundEventName);
    fields.Add("uiType", &ButtonSoundEffect::uiType).Add("MusicType", &ButtonSoundEffect::MusicType);
}

void ButtonSoundEffect::OnStart() {
    // The setting is asked at each tap, so a change counts at once; Play itself doesn't ask it.
    const auto playIf = [this](bool happened) {
        if (happened && Voice::GetVoice()) Play();
    };
    if (uiType == UiType::Button) Owner().Require<engine::Button>().onClick.Add(*this, [playIf] { playIf(true); });
    if (uiType == UiType::Toggle) Owner().Require<engine::Toggle>().onValueChanged.Add(*this, playIf);
}

void ButtonSoundEffect::Play() const {
    if (MusicType == ButtonType::Nomal) OVLibrarySound::SoundManager::ExecuteEvent(buttonSoundEventName);
}

}  // namespace torvane
