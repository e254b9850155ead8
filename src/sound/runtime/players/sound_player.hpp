#pragma once

#include "sound/runtime/players/container_player.hpp"
#include "sound/runtime/voice/audio_object.hpp"

namespace OVLibrarySound {

/// Plays the sound effects, the speech and the silences through one voice, and ends with it. One that has nothing to
/// play ends at once. Pauses, resumes and breaks reach the voice through the base.
class SoundContainerPlayer final : public ContainerPlayerBase {
public:
    void PlayContainer() override;
    void OnUpdate() override { UpdateVoice(); }
    void StopContainer(const SubEventDataArg& arg, int id, const SubSoundEvent* action) override;
    float ContainerPlayerTimeLength() const override { return VoicePlayLength(); }
};

/// Plays music through one voice, as the sound player does its sounds, but for two things: it is heard the same
/// everywhere, whatever object it is played on, and it has no clip in English to fall back on.
class BGMPlayer final : public ContainerPlayerBase {
public:
    void PlayContainer() override;
    void OnUpdate() override { UpdateVoice(); }
    void StopContainer(const SubEventDataArg& arg, int id, const SubSoundEvent* action) override;
    float ContainerPlayerTimeLength() const override { return VoicePlayLength(); }
};

}  // namespace OVLibrarySound
