#include "sound/runtime/players/sound_player.hpp"

#include "sound/model/util/sound_log.hpp"
#include "sound/model/util/sound_strings.hpp"
#include "sound/runtime/sound_system.hpp"

namespace OVLibrarySound {

bool SoundContainerPlayer::EnsureClip(const ContainerTreeElement& element, OVSoundConfig& container) {
    if (!RuntimeUtils::IsNullOrEmpty(container.GetClipName()) || RuntimeUtils::HasEnglishVoice(element.name, container))
        return true;
    SoundLog::LogError(LogTag::SoundLog, "要播放的容器 {} 不存在音效资源", element.name);
    return false;
}

void SoundContainerPlayer::PlayContainer() {
    auto container =
        GetContainerBase() ? std::dynamic_pointer_cast<OVSoundConfig>(mElement->ReferenceContainer()) : nullptr;
    if (!container || !EnsureClip(*mElement, *container)) return CurPlayOver();

    OVSoundSystem& sound = OVSoundSystem::Instance();
    const bool isOtherParent = context.parentObject && IsHeardFromObject(*container);
    voice = sound.SpawnAudioObject(isOtherParent ? *context.parentObject : sound.Behaviour().Owner(), isOtherParent);
    const auto onPlayOver = [weak = weak_from_this()](bool finished, bool isDestroy) {
        if (const auto self = weak.lock())
            static_cast<SoundContainerPlayer&>(*self).OnAudioPlayOver(finished, isDestroy);
    };
    voice->SetAudioObjectInfo(context.chainArg, mElement, std::move(container), onPlayOver,
                              MyGetModel<GameSaveCacheModel>());
    voice->SetSubEventFadeInfo(context.arg);
    voice->Play(ContainerCacheID());
    TriggerPropagationEnd();
}

void SoundContainerPlayer::OnUpdate() {
    if (const auto held = voice) held->OnUpdate();
}

void SoundContainerPlayer::StopContainer(const SubEventDataArg& arg, int id, const SubSoundEvent* action) {
    if (const auto held = voice) held->FadeStop(arg, id, StopByLimit);
    ContainerPlayerBase::StopContainer(arg, id, action);
}

void SoundContainerPlayer::StopContainerLoop() {
    if (voice) voice->BreakLoop();
    ContainerPlayerBase::StopContainerLoop();
}

void SoundContainerPlayer::PauseContainer(const SubEventDataArg& arg, int id) {
    ContainerPlayerBase::PauseContainer(arg, id);
    if (voice) voice->Pause(arg, ContainerName(), id);
}

void SoundContainerPlayer::ResumeContainer(const SubEventDataArg& arg, int id) {
    ContainerPlayerBase::ResumeContainer(arg, id);
    if (voice) voice->Resume(arg, ContainerName(), id);
}

void SoundContainerPlayer::OnAudioPlayOver(bool finished, bool isDestroy) {
    finishSound = finished;
    voice = nullptr;
    if (isDestroy) RootPlayer()->StopContainer({}, ContainerCacheID(), nullptr);
    CurPlayOver();
}

}  // namespace OVLibrarySound
