#include "sound/runtime/players/blend_player.hpp"

namespace OVLibrarySound {

void PlayContainerPoolModel::PlayPoolContainer() {
    // It collects no more before it starts them: a child that ends within its start would otherwise have the next one
    // held and started in its turn, and a looping parent of children that end at once would never let the walk end.
    SetNeedPutInPool(false);
    // Each leaves the pool as it starts: it is held back no longer, and a limit that stops it meanwhile stops a player
    // that has started.
    while (!_playerPool.empty()) {
        const PlayerPtr player = std::move(_playerPool.front());
        _playerPool.pop_front();
        player->PlayContainer();
    }
    Clear();
}

void PlayContainerPoolModel::RemovePlayerFromPool(const PlayerPtr& player) {
    // It ends while still held, as one that was never started.
    if (std::ranges::find(_playerPool, player) == _playerPool.end()) return;
    player->CurPlayOver();
    std::erase(_playerPool, player);
}

void PlayContainerPoolModel::Clear() {
    needPutInPool = false;
    _playerPool.clear();
}

bool BlendContainerPlayer::HasChildren() {
    if (!mElement->HasLogicChildren()) CacheModel->ContainerLimitStop(PlayContainerCacheModel::GetLimitStopKey(*this));
    return OtherContainerPlayer::HasChildren();
}

void BlendContainerPlayer::PlayOtherContainer() {
    if (!HasChildren()) return;
    const engine::Ref<PlayContainerPoolModel>& pool = PoolModel;
    _childStopByLimitCount = 0;
    _isPutInPool = !pool->NeedPutInPool();
    pool->SetNeedPutInPool(true);
    CanPlayChildCount = static_cast<int>(mElement->m_Children.size());
    IsPlayingChildCount = 0;
    for (int i = 0; i < CanPlayChildCount; ++i) PlayChildContainer(mElement->ChildContainer(i));
    if (_isPutInPool) pool->PlayPoolContainer();
    TriggerPropagationEnd();
}

void BlendContainerPlayer::OnChildrenPlayerOverCallBack(ContainerPlayerBase& child) {
    if (IsCurPlayerAllChildrenOver()) return;
    if (child.StopByLimit) ++_childStopByLimitCount;
    RemoveChild(child);
    if (!playerChildrenList.empty()) return;
    if (_childStopByLimitCount >= CanPlayChildCount) StopByLimit = true;
    CurPlayerAllChildrenOver(child.Element());
}

void BlendContainerPlayer::CurPlayerAllChildrenOver(const ContainerNode& /*child*/) {
    const auto childCount = static_cast<int>(mElement->m_Children.size());
    if (IsPlayingChildCount < childCount) return;
    if (IsPlayingFailedCount >= childCount)
        CacheModel->ContainerLimitStop(PlayContainerCacheModel::GetLimitStopKey(*this));
    CurPlayOver();
}

}  // namespace OVLibrarySound
