#include "sound/runtime/players/container_player.hpp"

#include "engine/audio/audio_system.hpp"
#include "sound/model/authoring/monitor_events.hpp"
#include "sound/runtime/play_container_system.hpp"

namespace OVLibrarySound {

ContainerPlayerBase::ContainerPlayerBase(PlayContext context, ContainerNode node, const PlayerPtr& parent)
    : context(std::move(context)),
      mElement(std::move(node)),
      containerName(mElement->name),
      parent(parent),
      isRoot(!parent),
      startPlayTime(engine::Audio().Now()) {}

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
    if (context.system) context.system->OnPlayerOver(*this);
    MySendEditorEvent(PlayElementCountChange{false, ContainerCacheID()});
    if (const PlayerPtr above = parent.lock()) above->OnChildrenPlayerOverCallBack(*this);
    if (!isRoot) return;
    MySendEditorEvent(SendCaptureLogEndReachedEvent{context.chainArg});
    MySendEditorEvent(ReduceChainArgDataCount{context.chainArg});
}

void ContainerPlayerBase::OnAudioPlayOver(bool finishSound, bool isDestroy) {
    _finishSound = finishSound;
    // The voice goes back to the pool, and may play for another player soon; this one has no more to do with it.
    mAudioObject = nullptr;
    if (isDestroy) RootPlayer()->StopContainer({}, RootPlayer()->ContainerCacheID(), nullptr);
    CurPlayOver();
}

PlayerPtr ContainerPlayerBase::RootPlayer() {
    const PlayerPtr above = parent.lock();
    return above ? above->RootPlayer() : shared_from_this();
}

ContainerBase* ContainerPlayerBase::GetContainerBase() const {
    ContainerBase* container = mElement->ReferenceContainer().get();
    if (!container) SoundLog::LogError(LogTag::SystemLog, "播放的Element为null");
    return container;
}

}  // namespace OVLibrarySound
