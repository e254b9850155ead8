#pragma once

#include <deque>

#include "framework/core/members.hpp"
#include "sound/runtime/players/group_player.hpp"

namespace OVLibrarySound {

/// Holds the leaves below a blend back until all of them have been admitted, and then starts them together.
class PlayContainerPoolModel final : public Velmora::AbstractModel {
public:
    void AddPlayerInPool(PlayerPtr player) { _playerPool.push_back(std::move(player)); }
    void PlayPoolContainer();
    /// It ends without having started.
    void RemovePlayerFromPool(const PlayerPtr& player);
    void Clear();

    /// While a blend gathers its children, so that they start together.
    bool NeedPutInPool() const { return needPutInPool; }
    void SetNeedPutInPool(bool value) { needPutInPool = value; }

private:
    void OnInit() override {}
    void OnReset() override { Clear(); }

    std::deque<PlayerPtr> _playerPool;
    bool needPutInPool = false;
};

/// Plays all the children at once, and ends with the last.
class BlendContainerPlayer final : public OtherContainerPlayer {
private:
    void PlayOtherContainer() override;
    /// One without children also leaves a limit mark, so that a parent counts it as refused.
    bool HasChildren() override;
    void OnChildrenPlayerOverCallBack(ContainerPlayerBase& child) override;
    /// Waits until every child has been tried.
    void CurPlayerAllChildrenOver(const ContainerNode& child) override;
    /// It plays its children once.
    bool IsContinuePlay(const ContainerBase& /*container*/) override { return false; }
    /// It opened the pool's collection, so it starts what the pool holds.
    bool _isPutInPool = false;
    /// Of its children, those that a limit ended.
    int _childStopByLimitCount = 0;
};

}  // namespace OVLibrarySound
