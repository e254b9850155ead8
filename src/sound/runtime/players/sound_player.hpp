#pragma once

#include "sound/runtime/players/container_player.hpp"
#include "sound/runtime/voice/audio_object.hpp"

namespace OVLibrarySound {

/// Plays a leaf container through one voice, and ends with it. One that has nothing to play ends at once.
class SoundContainerPlayer : public ContainerPlayerBase {
public:
    using ContainerPlayerBase::ContainerPlayerBase;

    /// Whether the container has a clip, if need be in English; if not, that is logged.
    static bool EnsureClip(const ContainerTreeElement& element, OVSoundConfig& container);

    void PlayContainer() override;
    void OnUpdate() override;
    void StopContainer(const SubEventDataArg& arg, int id, const SubSoundEvent* action) override;
    void StopContainerLoop() override;
    void PauseContainer(const SubEventDataArg& arg, int id) override;
    void ResumeContainer(const SubEventDataArg& arg, int id) override;
    float ContainerPlayerTimeLength() const override { return voice ? voice->GetAudioPlayLengthRemain() : 0; }

    /// It has played to its end.
    bool FinishSound() const { return finishSound; }
    std::shared_ptr<AudioObject> GetAudioObject() const override { return voice; }

private:
    virtual bool IsHeardFromObject(const OVSoundConfig& container) const { return container.GetIs3DSound(); }
    bool IsSounding() const override { return voice != nullptr; }
    void OnAudioPlayOver(bool finished, bool isDestroy);

    std::shared_ptr<AudioObject> voice;
    bool finishSound = false;
};

/// Music is the same everywhere, whatever object it is played on.
class BGMPlayer final : public SoundContainerPlayer {
public:
    using SoundContainerPlayer::SoundContainerPlayer;

private:
    bool IsHeardFromObject(const OVSoundConfig&) const override { return false; }
};

}  // namespace OVLibrarySound
