#pragma once

#include "sound/runtime/players/container_player.hpp"
#include "sound/runtime/voice/audio_object.hpp"

namespace OVLibrarySound {

/// Plays a leaf container through one voice, and ends with it. One that has nothing to play ends at once. Pauses,
/// resumes and breaks reach the voice through the base.
///
/// Sounds and music play alike but for two things: music is heard the same everywhere, whatever object it is played
/// on, and has no clip in English to fall back on.
template <bool IsMusic>
class LeafContainerPlayer final : public ContainerPlayerBase {
public:
    using ContainerPlayerBase::ContainerPlayerBase;

    /// Whether the container has a clip, if need be in English; if not, that is logged.
    static bool EnsureClip(const ContainerTreeElement& element, OVSoundConfig& container);

    void PlayContainer() override;
    void OnUpdate() override;
    void StopContainer(const SubEventDataArg& arg, int id, const SubSoundEvent* action) override;
    float ContainerPlayerTimeLength() const override {
        return mAudioObject ? mAudioObject->GetAudioPlayLengthRemain() : 0;
    }

private:
    bool IsSounding() const override { return mAudioObject != nullptr; }
};

/// Plays the sound effects, the speech, and the silences.
using SoundContainerPlayer = LeafContainerPlayer<false>;
/// Plays music.
using BGMPlayer = LeafContainerPlayer<true>;

extern template class LeafContainerPlayer<false>;
extern template class LeafContainerPlayer<true>;

}  // namespace OVLibrarySound
