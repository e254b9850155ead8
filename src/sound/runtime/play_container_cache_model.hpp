#pragma once

#include <functional>

#include "framework/core/members.hpp"
#include "sound/model/tree/limit_search.hpp"
#include "sound/runtime/players/container_player.hpp"

namespace OVLibrarySound {

/// Every player that is playing, the oldest first. An instance is addressed by its container's name and its id.
///
/// Players end while they are being walked, so every walk is over a copy, and passes over those that have ended.
class PlayContainerCacheModel final : public Velmora::AbstractModel {
public:
    using Players = std::vector<PlayerPtr>;
    using Visit = std::function<void(ContainerPlayerBase&)>;

    using FullLimit = NodeCacheData<Players>;

    void AddContainerCache(PlayerPtr player) { _playContainerList.push_back(std::move(player)); }
    void RemoveContainer(const ContainerPlayerBase& player);
    void Clear() {
        _playContainerList.clear();
        _limitStopContainers.clear();
    }

    const Players& All() const { return _playContainerList; }
    Players GetContainerCache(std::string_view name) const;
    PlayerPtr GetContainer(std::string_view name, int id) const;
    bool HasPlay(std::string_view name) const;
    bool HasPause(std::string_view name) const;
    /// Whether any leaf is playing.
    bool HasAudioPlay() const;
    /// Whether an instance has played for no longer than that; any instance, for a length that isn't above 0.
    bool HasMutex(std::string_view name, float mutexLength) const;
    /// The nearest of the limits that apply to the node which has no room for one more sound.
    std::optional<FullLimit> FindFullLimit(const ContainerNode& element) const;

    /// The earliest start first, and of two that started together the lower id.
    static Players& SortData(Players& list);
    /// The instances of each container, the containers in the order in which they began to play. Each list is a copy.
    void ForeachPlayContainerList(const std::function<void(const Players&)>& call) const;
    /// The instances of the leaves, and those of the switch containers.
    Players GetTruePlayContainer() const;
    Players SwitchContainerList() const;

    /// A mark that a playback limit ended an instance, for its parent to count; reading it takes it away.
    static std::string GetLimitStopKey(const ContainerPlayerBase& player);
    void ContainerLimitStop(const std::string& key);
    bool IsLimitStop(const std::string& key);

    void OnUpdate();
    /// The newest first.
    void ExecuteAll(const Visit& call);
    /// An id that no instance of a playing container has is logged.
    void ExecuteByID(std::string_view name, int id, const Visit& call);

    void StopAll(const SubEventDataArg& arg);
    /// While everything is being stopped without a fade.
    bool IsStopAll() const { return isStopAll; }
    void StopByLimit(const PlayerPtr& player);

private:
    void OnInit() override {}
    void OnReset() override { Clear(); }

    Players _playContainerList;
    std::vector<std::string> _limitStopContainers;
    bool isStopAll = false;
};

}  // namespace OVLibrarySound
