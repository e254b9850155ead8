#pragma once

#include <set>

#include "sound/runtime/play_container_cache_model.hpp"

namespace OVLibrarySound {

/// The base of the players that play their node's children. As it stands, it plays one child after another for as long
/// as `IsContinuePlay` says so, and ends at the first that is refused.
class OtherContainerPlayer : public ContainerPlayerBase {
public:
    using ContainerPlayerBase::ContainerPlayerBase;

    void PlayContainer() final;

protected:
    virtual void PlayOtherContainer() { PlayNextChild(false); }
    virtual ContainerNode GetAChild() { return nullptr; }
    virtual bool IsContinuePlay() { return false; }
    virtual void CurPlayerAllChildrenOver();
    void OnChildrenPlayerOverCallBack(ContainerPlayerBase& child) override;

    /// A missing node counts as a refusal, like a child that ends before it has begun.
    void PlayChildContainer(const ContainerNode& child, bool isContinuation = false);
    /// False for a player that wasn't among them.
    bool RemoveChild(const ContainerPlayerBase& child);
    /// Plays the next child, or ends.
    void JudgeNextStep(bool isContinuePlay);

    /// The positions of the children that have had a turn in this cycle.
    void AddPlayedChildID(int index) { mPlayedChildIDList.insert(index); }
    bool IsPlayedChildRound() const { return mPlayedChildIDList.size() >= element->children.size(); }
    void ClearChildPlayedID() { mPlayedChildIDList.clear(); }

    engine::Ref<PlayContainerCacheModel> cache = MyGetModel<PlayContainerCacheModel>();
    /// So many failures end it.
    int canPlayChildCount = 1;
    int failedCount = 0;

private:
    void PlayNextChild(bool isContinuation) { PlayChildContainer(GetAChild(), isContinuation); }

    std::set<int> mPlayedChildIDList;
};

}  // namespace OVLibrarySound
