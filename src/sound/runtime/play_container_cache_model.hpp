#pragma once

#include <functional>

#include "base/collections/ordered_dictionary.hpp"
#include "framework/core/members.hpp"
#include "sound/model/tree/limit_search.hpp"
#include "sound/runtime/players/container_player.hpp"

namespace OVLibrarySound {

/// One playing instance of a container, registered under the container's name.
struct PlayContainerCacheData {
    std::shared_ptr<ContainerBase> containerBase;
    engine::Ref<engine::SceneObject> parentTrans;
    /// The players below the root of a play carry its id.
    int containerPlayID = AllInstances;
    PlayerPtr containerPlayerBase;
    /// On the audio clock, when it was registered.
    double StartPlayTime = 0;

    /// Its player's node, by which the limits count it.
    const ContainerNode& Element() const { return containerPlayerBase->Element(); }
};

/// Every instance that is playing, by the name of its container, each name's in the order in which they were
/// registered; the names in the order in which they came. An instance is addressed by its container's name and its id.
///
/// Players end while they are being walked, so every walk is over a copy, or from the newest to the oldest.
class PlayContainerCacheModel final : public Velmora::AbstractModel {
public:
    using Record = std::shared_ptr<PlayContainerCacheData>;
    using Players = std::vector<Record>;
    /// A name's list; the map of the leaves holds the very same lists as the main one.
    using Map = ORVIK::OrderedDictionary<std::string, std::shared_ptr<Players>>;
    using Call = std::function<void(PlayContainerCacheData&, const SubEventDataArg&)>;

    using FullLimit = NodeCacheData<Players>;

    /// A name-to-list map that keeps the order in which its names were put in, for the copy that a walk goes over.
    /// It comes from a pool of its own and goes back to it, with its storage, so that a steady frame allocates none.
    class PooledMap {
    public:
        using Pair = std::pair<std::string, std::shared_ptr<Players>>;

        static PooledMap Get();
        static void Release(PooledMap&& map);

        /// False, with nothing changed, for a name that it holds.
        bool try_emplace(const std::string& name, const std::shared_ptr<Players>& list);
        void insert_or_assign(const std::string& name, const std::shared_ptr<Players>& list);
        auto begin() const { return pairs.begin(); }
        auto end() const { return pairs.end(); }

    private:
        std::vector<Pair> pairs;
    };

    void AddContainerCache(std::shared_ptr<ContainerBase> containerBase, engine::Ref<engine::SceneObject> parentTrans,
                           int id, PlayerPtr player);
    /// Nothing for an instance that isn't registered, so that a second end of one is harmless.
    void RemoveContainerById(const std::string& name, int id);
    void Clear();

    /// Null for a name that isn't registered.
    const Players* GetContainerCache(const std::string& name) const;
    Record GetContainer(const std::string& name, int id) const;
    static Record GetContainer(const Players* list, int id);
    bool HasPlay(const std::string& name) const;
    /// Whether any instance of any container has that id.
    bool HasInstance(int id) const;
    bool HasPause(const std::string& name) const;
    /// Whether any leaf is playing.
    bool HasAudioPlay() const { return _truePlayContainer.Count() > 0; }
    /// Whether an instance has played for no longer than that; any instance, for a length that isn't above 0.
    bool HasMutex(const std::string& name, float mutexLength) const;
    /// The nearest of the limits that apply to the node which has no room for one more sound.
    std::optional<FullLimit> FindFullLimit(const ContainerNode& element) const;

    /// The earliest start first, and of two that started together the lower id.
    static Players* SortData(Players* list);
    /// Each name's list, the names as the map has them. The map is copied first, so that names that come or go
    /// meanwhile don't change the walk; the lists are the live ones.
    void ForeachPlayContainerList(const std::function<void(Players&)>& call) const;
    /// The leaves' lists, which the limits count.
    const Map& GetTruePlayContainer() const { return _truePlayContainer; }
    const Map& SwitchContainerList() const { return _switchContainerList; }

    /// A mark that a playback limit ended an instance, for its parent to count; reading it takes it away.
    static std::string GetLimitStopKey(const PlayContainerCacheData& record);
    static std::string GetLimitStopKey(const ContainerPlayerBase& player);
    void ContainerLimitStop(const std::string& key);
    bool IsLimitStop(const std::string& key);

    void OnUpdate();
    /// The newest first.
    static void ExecuteAll(const Players* list, const SubEventDataArg& arg, const Call& call);
    /// Every instance for `AllInstances`; an id that no instance of a playing container has is logged.
    static void ExecuteByID(const Players* list, const SubEventDataArg& arg, int id, const Call& call);

    /// Without a fade, the instances have left the list when this returns.
    void Stop(const std::string& name, const SubEventDataArg& arg, int id, const SubSoundEvent* subSoundEvent);
    void Stop(const std::shared_ptr<Players>& list, const SubEventDataArg& arg, int id,
              const SubSoundEvent* subSoundEvent);
    /// The instance that a playback limit gives up: it stops at once, and its parent hears that a limit stopped it.
    void Stop(const PlayContainerCacheData& record);
    void StopAll(const SubEventDataArg& arg);
    void PauseAll(const SubEventDataArg& arg);
    void Pause(const std::string& name, const SubEventDataArg& arg, int id);
    void ResumeAll(const SubEventDataArg& arg);
    void Resume(const std::string& name, const SubEventDataArg& arg, int id);
    /// What plays goes on to its end, and nothing follows.
    void Break(const std::string& name, const SubEventDataArg& arg, int id);
    /// Set while everything is being stopped without a fade.
    bool IsStopAll = false;

private:
    void OnInit() override {}
    void OnReset() override { Clear(); }
    /// Each record of every name, the newest of each name first.
    void ExecuteEvery(const SubEventDataArg& arg, const Call& call);

    // Looking a name up counts as an access to the dictionary, though these keep the order in which names came.
    mutable Map _playContainerList;
    mutable Map _truePlayContainer;
    mutable Map _switchContainerList;
    std::vector<std::string> _limitStopContainers;
};

}  // namespace OVLibrarySound
