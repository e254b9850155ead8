#include "sound/runtime/players/group_player.hpp"

#include "sound/model/authoring/capture_log.hpp"
#include "sound/runtime/play_container_system.hpp"

namespace OVLibrarySound {

void OtherContainerPlayer::PlayContainer() {
    if (!GetContainerBase()) return CurPlayOver();
    if (HasChildren()) PlayOtherContainer();
}

void OtherContainerPlayer::PlayChildContainer(const ContainerNode& child, bool isContinuation) {
    if (child) MySendEditorEvent(SendCaptureLogContinueEvent{context.chainArg, child, isContinuation});
    const auto& create = containerPlayerCallBackArgs.recursionCreatePlayerCallBack;
    const PlayerPtr player = child && create
                                 ? create(context.propagation, context.chainArg, context.arg, ContainerCacheID(),
                                          context.parentObject.Get(), child, OnChildOver(), RootPlayer())
                                 : nullptr;
    ++IsPlayingChildCount;
    if (player && !player->HasEnded()) return AddChildren(player);

    CaptureLogUtility::SendNotification(context.chainArg, CaptureDescription::PlayFailed, child);
    if (++IsPlayingFailedCount < CanPlayChildCount) return;
    CacheModel->ContainerLimitStop(PlayContainerCacheModel::GetLimitStopKey(*this));
    CurPlayOver();
}

bool OtherContainerPlayer::RemoveChild(const ContainerPlayerBase& child) {
    return std::erase_if(playerChildrenList, [&](const PlayerPtr& held) { return held.get() == &child; }) > 0;
}

void OtherContainerPlayer::OnChildrenPlayerOverCallBack(ContainerPlayerBase& child) {
    if (!RemoveChild(child) || HasEnded()) return;
    StopContainerByChildLimit(child);
    if (child.StopByLimit || context.system->IsStoppingAll()) {
        StopByLimit = child.StopByLimit;
        playerChildrenList.clear();
        CurPlayOver();
    } else if (playerChildrenList.empty()) {
        CurPlayerAllChildrenOver(child.Element());
    }
}

void OtherContainerPlayer::StopContainerByChildLimit(ContainerPlayerBase& child) {
    if (CacheModel->IsLimitStop(PlayContainerCacheModel::GetLimitStopKey(child)) &&
        ++IsPlayingFailedCount >= CanPlayChildCount)
        mIsStop = child.StopByLimit = true;
}

void OtherContainerPlayer::CurPlayerAllChildrenOver(const ContainerNode& /*child*/) {
    const ContainerBase* container = mElement ? mElement->ReferenceContainer().get() : nullptr;
    const bool isContinuePlay = !mIsStop && container && IsContinuePlay(*container);
    if (isContinuePlay) MySendEditorEvent(SendCaptureLogEndReachedAndContinueEvent{context.chainArg});
    JudgeNextStep(isContinuePlay);
}

void OtherContainerPlayer::JudgeNextStep(bool isContinuePlay) {
    isContinuePlay ? PlayChildContainer(true) : CurPlayOver();
}

}  // namespace OVLibrarySound
