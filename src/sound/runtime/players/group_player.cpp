#include "sound/runtime/players/group_player.hpp"

#include "sound/model/authoring/capture_log.hpp"
#include "sound/runtime/play_container_system.hpp"

namespace OVLibrarySound {

void OtherContainerPlayer::PlayContainer() {
    if (!GetContainerBase() || !element->HasLogicChildren()) return CurPlayOver();
    PlayOtherContainer();
}

void OtherContainerPlayer::PlayChildContainer(const ContainerNode& child, bool isContinuation) {
    if (child) MySendEditorEvent(SendCaptureLogContinueEvent{context.chainArg, child, isContinuation});
    const PlayerPtr player = child ? context.system->PlayChildContainer(context, child, shared_from_this()) : nullptr;
    ++IsPlayingChildCount;
    if (player && !player->HasEnded()) return AddChildren(player);

    CaptureLogUtility::SendNotification(context.chainArg, CaptureDescription::PlayFailed, child);
    if (++IsPlayingFailedCount < CanPlayChildCount) return;
    cache->ContainerLimitStop(PlayContainerCacheModel::GetLimitStopKey(*this));
    CurPlayOver();
}

bool OtherContainerPlayer::RemoveChild(const ContainerPlayerBase& child) {
    return std::erase_if(children, [&](const PlayerPtr& held) { return held.get() == &child; }) > 0;
}

void OtherContainerPlayer::OnChildrenPlayerOverCallBack(ContainerPlayerBase& child) {
    if (!RemoveChild(child) || HasEnded()) return;
    StopContainerByChildLimit(child);
    if (child.stopByLimit || context.system->IsStoppingAll()) {
        stopByLimit = child.stopByLimit;
        children.clear();
        CurPlayOver();
    } else if (children.empty()) {
        CurPlayerAllChildrenOver();
    }
}

void OtherContainerPlayer::StopContainerByChildLimit(ContainerPlayerBase& child) {
    if (cache->IsLimitStop(PlayContainerCacheModel::GetLimitStopKey(child)) &&
        ++IsPlayingFailedCount >= CanPlayChildCount)
        isStopped = child.stopByLimit = true;
}

void OtherContainerPlayer::CurPlayerAllChildrenOver() {
    const bool isContinuePlay = !isStopped && IsContinuePlay();
    if (isContinuePlay) MySendEditorEvent(SendCaptureLogEndReachedAndContinueEvent{context.chainArg});
    JudgeNextStep(isContinuePlay);
}

void OtherContainerPlayer::JudgeNextStep(bool isContinuePlay) {
    isContinuePlay ? PlayChildContainer(true) : CurPlayOver();
}

}  // namespace OVLibrarySound
