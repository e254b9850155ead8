#include "sound/runtime/play_container_cache_model.hpp"

#include "engine/core/scope_exit.hpp"
#include "framework/core/list_pool.hpp"
#include "sound/model/util/find.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {
namespace {

bool IsLeaf(const PlayerPtr& player) {
    return !player->Element()->HasChildren();
}

void VisitNewestFirst(const PlayContainerCacheModel::Players& players, const PlayContainerCacheModel::Visit& call) {
    for (const PlayerPtr& player : std::views::reverse(players)) {
        if (!player->HasEnded()) call(*player);
    }
}

}  // namespace

void PlayContainerCacheModel::RemoveContainer(const ContainerPlayerBase& player) {
    std::erase_if(_playContainerList, [&](const PlayerPtr& held) { return held.get() == &player; });
}

PlayContainerCacheModel::Players PlayContainerCacheModel::GetContainerCache(std::string_view name) const {
    Players named;
    std::ranges::copy_if(_playContainerList, std::back_inserter(named),
                         [&](const auto& player) { return player->ContainerName() == name; });
    return named;
}

PlayerPtr PlayContainerCacheModel::GetContainer(std::string_view name, int id) const {
    return FindShared(GetContainerCache(name), id, &ContainerPlayerBase::ContainerCacheID);
}

bool PlayContainerCacheModel::HasPlay(std::string_view name) const {
    return FindBy(_playContainerList, name, &ContainerPlayerBase::ContainerName) != nullptr;
}

bool PlayContainerCacheModel::HasPause(std::string_view name) const {
    return std::ranges::any_of(GetContainerCache(name), &ContainerPlayerBase::IsPause);
}

bool PlayContainerCacheModel::HasAudioPlay() const {
    return std::ranges::any_of(_playContainerList, IsLeaf);
}

bool PlayContainerCacheModel::HasMutex(std::string_view name, float mutexLength) const {
    return std::ranges::any_of(GetContainerCache(name), [&](const PlayerPtr& player) {
        return mutexLength <= 0 || player->ContainerPlayerTimeLength() <= mutexLength;
    });
}

std::optional<PlayContainerCacheModel::FullLimit> PlayContainerCacheModel::FindFullLimit(
    const ContainerNode& element) const {
    const auto limitNodes = RuntimeUtils::GetLimitNodes(element);
    return limitNodes.empty() ? std::nullopt : RuntimeUtils::GetNodeCacheData(*this, limitNodes, 1, -1);
}

PlayContainerCacheModel::Players& PlayContainerCacheModel::SortData(Players& list) {
    std::ranges::stable_sort(list, {}, [](const PlayerPtr& player) {
        return std::pair(player->StartPlayTime(), player->ContainerCacheID());
    });
    return list;
}

void PlayContainerCacheModel::ForeachPlayContainerList(const std::function<void(const Players&)>& call) const {
    // The first instance of each container stands for its name, and keeps it while the walk goes on. The lists come
    // from the pool, so that a steady frame allocates none.
    Players firsts = Velmora::ListPool<PlayerPtr>::Get();
    for (const PlayerPtr& player : _playContainerList) {
        if (!FindBy(firsts, player->ContainerName(), &ContainerPlayerBase::ContainerName)) firsts.push_back(player);
    }
    Players list = Velmora::ListPool<PlayerPtr>::Get();
    for (const PlayerPtr& first : firsts) {
        list.clear();
        std::ranges::copy_if(_playContainerList, std::back_inserter(list), [&](const PlayerPtr& player) {
            return player->ContainerName() == first->ContainerName();
        });
        call(list);
    }
    Velmora::Release2Pool(std::move(list));
    Velmora::Release2Pool(std::move(firsts));
}

PlayContainerCacheModel::Players PlayContainerCacheModel::GetTruePlayContainer() const {
    Players leaves;
    std::ranges::copy_if(_playContainerList, std::back_inserter(leaves), IsLeaf);
    return leaves;
}

PlayContainerCacheModel::Players PlayContainerCacheModel::SwitchContainerList() const {
    Players switches;
    std::ranges::copy_if(_playContainerList, std::back_inserter(switches), [](const PlayerPtr& player) {
        return player->Element()->containerType == ContainerType::SwitchContainer;
    });
    return switches;
}

std::string PlayContainerCacheModel::GetLimitStopKey(const ContainerPlayerBase& player) {
    return fmt::format("{}_{}", player.ContainerName(), player.ContainerCacheID());
}

void PlayContainerCacheModel::ContainerLimitStop(const std::string& key) {
    if (std::ranges::find(_limitStopContainers, key) == _limitStopContainers.end()) _limitStopContainers.push_back(key);
}

bool PlayContainerCacheModel::IsLimitStop(const std::string& key) {
    return std::erase(_limitStopContainers, key) > 0;
}

void PlayContainerCacheModel::OnUpdate() {
    // Each container's instances together, the containers in the order in which they began to play. The lists are
    // copies, so an instance that begins during the walk is first updated in the next frame.
    ForeachPlayContainerList([](const Players& list) {
        for (const PlayerPtr& player : list) player->OnUpdate();
    });
}

void PlayContainerCacheModel::ExecuteAll(const Visit& call) {
    VisitNewestFirst(Players(_playContainerList), call);
}

void PlayContainerCacheModel::ExecuteByID(std::string_view name, int id, const Visit& call) {
    if (id == AllInstances) return VisitNewestFirst(GetContainerCache(name), call);
    if (const PlayerPtr player = GetContainer(name, id)) return call(*player);
    if (HasPlay(name)) SoundLog::LogError(LogTag::EventLog, "id为 {} 的 {} 容器没有处于播放状态", id, name);
}

void PlayContainerCacheModel::StopAll(const SubEventDataArg& arg) {
    isStopAll = arg.timeLength <= 0;
    const engine::ScopeExit done([this] { isStopAll = false; });
    // Container by container in the order that they first played, and the newest instance of each first.
    ForeachPlayContainerList([&](const Players& list) {
        VisitNewestFirst(list, [&](ContainerPlayerBase& player) { player.StopContainer(arg, AllInstances, nullptr); });
    });
}

void PlayContainerCacheModel::StopByLimit(const PlayerPtr& player) {
    player->StopByLimit = true;
    ContainerLimitStop(GetLimitStopKey(*player));
    SendEvent(RemovePlayerFromPool{player});
    player->StopContainer({}, player->ContainerCacheID(), nullptr);
}

}  // namespace OVLibrarySound
