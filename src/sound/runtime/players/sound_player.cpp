/*
 * Starts one voice for a sound or music container and stops it with a fade. Without a config the
 * play request does nothing, while a config without a clip ends the player at once through
 * CurPlayOver.
 */
#include "sound/runtime/players/sound_player.hpp"

#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

void SoundContainerPlayer::PlayContainer() {
    const auto container = GetSoundConfig();
    if (!container) return;
    if (!HasClip(*mElement, *container, true, false)) return CurPlayOver();
    // The voice is placed in 3D only when there is a parent transform and the container asks for
    // it.
    PlayVoice(container, m_ParentTrans && container->GetIs3DSound());
}

void SoundContainerPlayer::StopContainer(const SubEventDataArg& arg, int id, const SubSoundEvent* /*action*/) {
    mIsStop = true;
    if (const auto voice = mAudioObject) voice->FadeStop(arg, id, StopByLimit);
}

void BGMPlayer::PlayContainer() {
    const auto container = GetSoundConfig();
    if (!container) return;
    if (!HasClip(*mElement, *container, false, false)) return CurPlayOver();
    PlayVoice(container, false);
}

void BGMPlayer::StopContainer(const SubEventDataArg& arg, int id, const SubSoundEvent* /*action*/) {
    mIsStop = true;
    if (const auto voice = mAudioObject) voice->FadeStop(arg, id, StopByLimit);
}

}  // namespace OVLibrarySound
