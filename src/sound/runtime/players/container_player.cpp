#include "sound/runtime/players/container_player.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/scene/scene_object.hpp"
#include "sound/model/authoring/monitor_events.hpp"
#include "sound/runtime/play_container_cache_model.hpp"
#include "sound/runtime/play_container_system.hpp"
#include "sound/runtime/sound_system.hpp"

namespace OVLibrarySound {

void ContainerPlayerBase::Initialize(ExecutionTag chainArg, const SubEventDataArg& arg, ContainerNode element,
                                     ContainerPlayerCallBackArgs callBackArgs,
                                     engine::Ref<GameSaveCacheModel> gameSaveCache, engine::SceneObject* parentTrans) {
    ChainArg = std::move(chainArg);
    mSubEventDataInArg = arg;
    playerChildrenList.clear();
    mElement = std::move(element);
    containerName = mElement->name;
    containerPlayerCallBackArgs = std::move(callBackArgs);
    mGameSaveCache = gameSaveCache;
    m_ParentTrans = parentTrans;
    if (!CacheModel) CacheModel = MyGetModel<PlayContainerCacheModel>();
    startPlayTime = engine::Audio().Now();
}

void ContainerPlayerBase::StopContainer(const SubEventDataArg& arg, int id, const SubSoundEvent* action) {
    mIsStop = true;
    if (id != AllInstances) StopAllChildren(arg, action);
    if (!IsSounding()) CurPlayOver();
}

void ContainerPlayerBase::StopAllChildren(const SubEventDataArg& arg, const SubSoundEvent* action) {
    for (const PlayerPtr& child : std::vector(playerChildrenList)) {
        if (action && action->TraverseAllElementCheckIsIgnore(*child->mElement)) {
            SoundLog::Log(LogTag::EventLog, "{} 被停止事件忽略", child->containerName);
        } else {
            child->StopContainer(arg, child->ContainerCacheID(), action);
        }
    }
}

void ContainerPlayerBase::ChildCounterCall(const std::function<void(ContainerPlayerBase&)>& call) {
    const std::vector<PlayerPtr> atStart = playerChildrenList;
    for (const PlayerPtr& child : atStart) {
        if (std::ranges::find(playerChildrenList, child) != playerChildrenList.end()) call(*child);
    }
}

void ContainerPlayerBase::StopContainerLoop() {
    mIsStop = true;
    if (const auto voice = mAudioObject) voice->BreakLoop();
    for (const PlayerPtr& child : std::vector(playerChildrenList)) child->StopContainerLoop();
    if (!IsSounding()) CurPlayOver();
}

void ContainerPlayerBase::PauseContainer(const SubEventDataArg& arg, int id) {
    isPaused = true;
    if (const auto voice = mAudioObject) voice->Pause(arg, ContainerName(), id);
    for (const PlayerPtr& child : playerChildrenList) child->PauseContainer(arg, id);
}

void ContainerPlayerBase::ResumeContainer(const SubEventDataArg& arg, int id) {
    isPaused = false;
    if (const auto voice = mAudioObject) voice->Resume(arg, ContainerName(), id);
    for (const PlayerPtr& child : playerChildrenList) child->ResumeContainer(arg, id);
}

void ContainerPlayerBase::CurPlayOver() {
    if (std::exchange(hasEnded, true)) return;
    const PlayerPtr self = shared_from_this();
    if (const auto& toManager = containerPlayerCallBackArgs.containerPlayerOverCallManagerCallBack) toManager(*this);
    MySendEditorEvent(PlayElementCountChange{false, ContainerCacheID()});
    if (const auto& toParent = containerPlayerCallBackArgs.playOverCallParentCllBack) return toParent(*this);
    MySendEditorEvent(SendCaptureLogEndReachedEvent{ChainArg});
    MySendEditorEvent(ReduceChainArgDataCount{ChainArg});
}

void ContainerPlayerBase::OnAudioPlayOver(bool finishSound, bool isDestroy) {
    _finishSound = finishSound;
    // The voice goes back to the pool, and may play for another player soon; this one has no more to do with it.
    mAudioObject = nullptr;
    if (isDestroy) RootPlayer()->StopContainer({}, RootPlayer()->ContainerCacheID(), nullptr);
    CurPlayOver();
}

PlayerPtr ContainerPlayerBase::RootPlayer() const {
    const PlayerPtr root = rootPlayer.lock();
    return root ? root : std::const_pointer_cast<ContainerPlayerBase>(shared_from_this());
}

std::function<void(ContainerPlayerBase&)> ContainerPlayerBase::OnChildOver() {
    return [self = weak_from_this()](ContainerPlayerBase& child) {
        if (const PlayerPtr parent = self.lock()) parent->OnChildrenPlayerOverCallBack(child);
    };
}

Velmora::IArchitecture& ContainerPlayerBase::GetArchitecture() const {
    return OVSoundArchitecture::Interface();
}

bool ContainerPlayerBase::HasChildren() {
    if (mElement->HasLogicChildren()) return true;
    CurPlayOver();
    return false;
}

ContainerBase* ContainerPlayerBase::GetContainerBase() const {
    ContainerBase* container = mElement->referenceContainer().get();
    if (!container) SoundLog::LogError(LogTag::SystemLog, "播放的Element为null");
    return container;
}

}  // namespace OVLibrarySound
