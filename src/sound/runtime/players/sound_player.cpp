#include "sound/runtime/players/sound_player.hpp"

#include "sound/model/util/sound_log.hpp"
#include "sound/model/util/sound_strings.hpp"
#include "sound/runtime/sound_system.hpp"

namespace OVLibrarySound {

template <bool IsMusic>
bool LeafContainerPlayer<IsMusic>::EnsureClip(const ContainerTreeElement& element, OVSoundConfig& container) {
    if (!RuntimeUtils::IsNullOrEmpty(container.GetClipName()) ||
        (!IsMusic && RuntimeUtils::HasEnglishVoice(element.name, container)))
        return true;
    SoundLog::LogError(LogTag::SoundLog, "要播放的容器 {} 不存在音效资源", element.name);
    return false;
}

template <bool IsMusic>
void LeafContainerPlayer<IsMusic>::PlayContainer() {
    auto container =
        GetContainerBase() ? std::dynamic_pointer_cast<OVSoundConfig>(mElement->referenceContainer()) : nullptr;
    if (!container) return;
    if (!EnsureClip(*mElement, *container)) return CurPlayOver();

    OVSoundSystem& sound = OVSoundSystem::Instance();
    const bool isOtherParent = !IsMusic && m_ParentTrans && container->GetIs3DSound();
    mAudioObject = sound.SpawnAudioObject(isOtherParent ? *m_ParentTrans : sound.Behaviour().Owner(), isOtherParent);
    const auto onPlayOver = [weak = weak_from_this()](bool finished, bool isDestroy) {
        if (const auto self = weak.lock()) self->OnAudioPlayOver(finished, isDestroy);
    };
    // Held, since the voice may end within its play and let go of it here.
    const std::shared_ptr<AudioObject> voice = mAudioObject;
    voice->SetAudioObjectInfo(ChainArg, mElement, std::move(container), onPlayOver, mGameSaveCache);
    voice->SetSubEventFadeInfo(mSubEventDataInArg);
    voice->Play(ContainerCacheID());
    TriggerPropagationEnd();
}

template <bool IsMusic>
void LeafContainerPlayer<IsMusic>::OnUpdate() {
    if (const auto held = mAudioObject) held->OnUpdate();
}

template <bool IsMusic>
void LeafContainerPlayer<IsMusic>::StopContainer(const SubEventDataArg& arg, int id, const SubSoundEvent* action) {
    mIsStop = true;
    if (const auto held = mAudioObject) held->FadeStop(arg, id, StopByLimit);
    ContainerPlayerBase::StopContainer(arg, id, action);
}

template class LeafContainerPlayer<false>;
template class LeafContainerPlayer<true>;

}  // namespace OVLibrarySound
