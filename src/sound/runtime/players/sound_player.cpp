#include "sound/runtime/players/sound_player.hpp"

#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

bool SoundContainerPlayer::EnsureClip(const ContainerTreeElement& element, OVSoundConfig& container) {
    return HasClip(element, container, true);
}

void SoundContainerPlayer::PlayContainer() {
    const auto container = GetSoundConfig();
    if (!container) return;
    if (!EnsureClip(*mElement, *container)) return CurPlayOver();
    PlayVoice(container, m_ParentTrans && container->GetIs3DSound());
}

void SoundContainerPlayer::StopContainer(const SubEventDataArg& arg, int id, const SubSoundEvent* /*action*/) {
    mIsStop = true;
    if (const auto voice = mAudioObject) voice->FadeStop(arg, id, StopByLimit);
}

bool BGMPlayer::EnsureClip(const ContainerTreeElement& element, OVSoundConfig& container) {
    return HasClip(element, container, false);
}

void BGMPlayer::PlayContainer() {
    const auto container = GetSoundConfig();
    if (!container) return;
    if (!EnsureClip(*mElement, *container)) return CurPlayOver();
    PlayVoice(container, false);
}

void BGMPlayer::StopContainer(const SubEventDataArg& arg, int id, const SubSoundEvent* /*action*/) {
    mIsStop = true;
    if (const auto voice = mAudioObject) voice->FadeStop(arg, id, StopByLimit);
}

}  // namespace OVLibrarySound
