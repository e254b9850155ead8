#pragma once

#include <vector>

#include "sound/runtime/play_container_cache_model.hpp"

namespace OVLibrarySound {

class PlayContainerPoolModel;

/// The base of the players that play their node's children. As it stands, it plays one child after another for as long
/// as `IsContinuePlay` says so, and ends at the first that is refused.
class OtherContainerPlayer : public ContainerPlayerBase {
public:
    void Initialize(ExecutionTag chainArg, const SubEventDataArg& arg, ContainerNode element,
                    ContainerPlayerCallBackArgs callBackArgs, engine::Ref<GameSaveCacheModel> gameSaveCache,
                    engine::SceneObject* parentTrans) override;
    void PlayContainer() final;
    /// With `AllInstances` its children aren't told, since each is stopped for itself. Those on the action's ignore
    /// list play on.
    void StopContainer(const SubEventDataArg& arg, int id, const SubSoundEvent* action) override;

protected:
    virtual void StopAllChildren(const SubEventDataArg& arg, const SubSoundEvent* action);
    virtual void PlayOtherContainer() { PlayChildContainer(false); }
    /// The child of `element`, its node, to play next.
    virtual ContainerNode GetAChild(const ContainerNode& /*element*/) { return nullptr; }
    /// Whether, once the children that count have ended, it goes on with another.
    virtual bool IsContinuePlay(const ContainerBase& container) = 0;
    void CurPlayerAllChildrenOver(const ContainerNode& child) override;
    /// Once as many children as it may lose have been refused or ended by a limit, it stops, as by that limit.
    void StopContainerByChildLimit(ContainerPlayerBase& child) override;

    /// The next child, if there is one. `needTip`: it follows a child that has finished.
    void PlayChildContainer(bool needTip);
    /// A missing node counts as a refusal, like a child that ends before it has begun.
    void PlayChildContainer(const ContainerNode& child);
    /// Plays the next child, or ends.
    void JudgeNextStep(bool isContinuePlay);

    /// The per-run ids of the children that have had a turn in this cycle.
    void AddPlayedChildID(int id);
    virtual bool IsPlayedChildRound() const;
    void ClearChildPlayedID() { mPlayedChildIDList.clear(); }

    engine::Ref<PlayContainerPoolModel> PoolModel;
    /// Cycles counted by the container's loop decision.
    int mLoopsCount = 0;
    /// So many failures end it.
    int CanPlayChildCount = 1;
    /// The children that it has tried to start.
    int IsPlayingChildCount = 0;
    /// Those of them that were refused or ended by a limit.
    int IsPlayingFailedCount = 0;

private:
    std::vector<int> mPlayedChildIDList;
    /// The child about to start follows one that has finished: the capture log marks it so.
    bool _needTip = false;
};

}  // namespace OVLibrarySound
