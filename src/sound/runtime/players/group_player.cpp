/*
 * Plays a node's children through players that the system creates on request. PlayChildContainer
 * picks a child with the subclass's GetAChild, starts it and adds it to the list; when the list
 * runs empty, CurPlayerAllChildrenOver asks IsContinuePlay whether to pick again or end. Refused
 * starts and children ended by a limit share one failure count, and reaching CanPlayChildCount
 * ends the group. The mIsStop flag breaks this cycle, so it is set before children are stopped.
 */
#include "sound/runtime/players/group_player.hpp"

#include <algorithm>
#include <utility>

#include "sound/model/authoring/capture_log.hpp"
#include "sound/runtime/play_container_system.hpp"

namespace OVLibrarySound {

void OtherContainerPlayer::Initialize(ExecutionTag chainArg, const SubEventDataArg& arg, ContainerNode element,
                                      ContainerPlayerCallBackArgs callBackArgs,
                                      engine::Ref<GameSaveCacheModel> gameSaveCache, engine::SceneObject* parentTrans) {
    ContainerPlayerBase::Initialize(std::move(chainArg), arg, std::move(element), std::move(callBackArgs),
                                    gameSaveCache, parentTrans);
    // The ids of children already played are dropped, so the first cycle starts with none counted.
    ClearChildPlayedID();
    PoolModel = MyGetModel<PlayContainerPoolModel>();
}

void OtherContainerPlayer::PlayContainer() {
    if (!GetContainerBase()) return CurPlayOver();
    PlayOtherContainer();
}

void OtherContainerPlayer::StopContainer(const SubEventDataArg& arg, int id, const SubSoundEvent* action) {
    // Set first, because the last child may end inside StopAllChildren; CurPlayerAllChildrenOver
    // then ends this player instead of starting another child. The CurPlayOver below does nothing
    // in that case.
    mIsStop = true;
    if (id != AllInstances) StopAllChildren(arg, action);
    // One left with no child to wait for ends now: a switch lets go of its children as it stops them, and would
    // otherwise stay registered for ever.
    if (IsCurPlayerAllChildrenOver()) CurPlayOver();
}

void OtherContainerPlayer::StopAllChildren(const SubEventDataArg& arg, const SubSoundEvent* action) {
    for (const PlayerPtr& child : std::vector(playerChildrenList)) {
        // An ignored child stays in the list, so this player remains until that child ends, and
        // then starts nothing more.
        if (action && action->TraverseAllElementCheckIsIgnore(*child->GetContainerElement())) {
            SoundLog::Log(fmt::format("{} 被停止事件忽略", child->ContainerName()), LogTag::EventLog, nullptr);
        } else {
            // Each child gets its own id, not the one passed in, so that a nested group also stops
            // its children.
            child->StopContainer(arg, child->ContainerCacheID(), action);
        }
    }
}

void OtherContainerPlayer::PlayChildContainer(bool needTip) {
    const ContainerNode child = GetAChild(mElement);
    // One that found no children to pick from has ended already.
    if (!child && HasEnded()) return;
    // Recorded before the start, so a child that is refused has still had its turn in the cycle.
    if (child) AddPlayedChildID(child->TreeTempID());
    _needTip = needTip;
    PlayChildContainer(child);
}

void OtherContainerPlayer::AddPlayedChildID(int id) {
    if (std::ranges::find(mPlayedChildIDList, id) == mPlayedChildIDList.end()) mPlayedChildIDList.push_back(id);
}

// Order and repeats don't matter. With child ids 4, 7 and 9, having played 7 and 4 gives false,
// and adding 9 gives true. A node without children gives true.
bool OtherContainerPlayer::IsPlayedChildRound() const {
    return std::ranges::all_of(mElement->m_Children, [&](const auto& child) {
        return std::ranges::find(mPlayedChildIDList, child->TreeTempID()) != mPlayedChildIDList.end();
    });
}

void OtherContainerPlayer::PlayChildContainer(const ContainerNode& child) {
    // The mark is used up here, so it applies to this one start only.
    const bool isContinuation = std::exchange(_needTip, false);
    if (child) MySendEditorEvent(SendCaptureLogContinueEvent{ChainArg, child, isContinuation});
    const auto& create = containerPlayerCallBackArgs.recursionCreatePlayerCallBack;
    const PlayerPtr player = child && create
                                 ? create(propagationContainerPlayer, ChainArg, mSubEventDataInArg, ContainerCacheID(),
                                          m_ParentTrans.Get(), child, OnChildOver(), RootPlayer())
                                 : nullptr;
    ++IsPlayingChildCount;
    // It counts as playing while the cache holds it: a child that ended within its own start has left it.
    if (player && CacheModel->GetContainer(player->ContainerName(), player->ContainerCacheID()))
        return AddChildren(player);

    CaptureLogUtility::SendNotification(ChainArg, CaptureDescription::PlayFailed, child, false, "");
    // With CanPlayChildCount at 3, the first two failures return here and the third ends the
    // group; with the default of 1, the first one does.
    if (++IsPlayingFailedCount < CanPlayChildCount) return;
    // The mark must be set before CurPlayOver, because the parent looks it up under the same key
    // in StopContainerByChildLimit while it handles this player's end.
    CacheModel->ContainerLimitStop(PlayContainerCacheModel::GetLimitStopKey(*this));
    // A stopped player has ended already, or ends with its last child.
    if (!mIsStop) CurPlayOver();
}

void OtherContainerPlayer::StopContainerByChildLimit(ContainerPlayerBase& child) {
    // The count rises only for a child that carries a limit mark. With CanPlayChildCount at 2 and
    // one child already refused, a limited child makes it 2, and setting its StopByLimit sends
    // OnChildrenPlayerOverCallBack down the branch that ends the group at once.
    if (CacheModel->IsLimitStop(PlayContainerCacheModel::GetLimitStopKey(child)) &&
        ++IsPlayingFailedCount >= CanPlayChildCount)
        mIsStop = child.StopByLimit = true;
}

void OtherContainerPlayer::CurPlayerAllChildrenOver(const ContainerNode& /*child*/) {
    const ContainerBase* container = mElement ? mElement->referenceContainer().get() : nullptr;
    // IsContinuePlay comes last because it may change state, such as clearing the played ids; a
    // stopped player must not reach it.
    const bool isContinuePlay = !mIsStop && container && IsContinuePlay(*container);
    if (isContinuePlay) MySendEditorEvent(SendCaptureLogEndReachedAndContinueEvent{ChainArg});
    JudgeNextStep(isContinuePlay);
}

void OtherContainerPlayer::JudgeNextStep(bool isContinuePlay) {
    isContinuePlay ? PlayChildContainer(true) : CurPlayOver();
}

}  // namespace OVLibrarySound
