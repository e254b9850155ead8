/*
 * Holds records of playing container instances and passes stop, pause, resume, break and update
 * calls to their players. `_playContainerList` groups the records by container name;
 * `_truePlayContainer` shares the same list objects for leaf names, while `_switchContainerList`
 * has lists of its own with the same records. Calls for one name go through `ExecuteByID`, those
 * for all names through `ExecuteEvery`. Players may remove records while they are called, so the
 * walks use copies, hold the record they are at, or run from the back.
 */
#include "sound/runtime/play_container_cache_model.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/global.hpp"
#include "engine/core/scope_exit.hpp"
#include "framework/core/extensions.hpp"
#include "framework/core/list_pool.hpp"
#include "sound/model/util/find.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {
namespace {

using Players = PlayContainerCacheModel::Players;
using Map = PlayContainerCacheModel::Map;

// Null for an unknown name. The result shares ownership, so a caller that keeps it can go on using
// the list after the name is removed.
std::shared_ptr<Players> Find(Map& map, const std::string& name) {
    std::shared_ptr<Players> list;
    map.TryGetValue(name, list);
    return list;
}

bool IsSwitch(const ContainerBase& container) {
    return container.GetContainerType() == ContainerType::SwitchContainer;
}

}  // namespace

void PlayContainerCacheModel::AddContainerCache(std::shared_ptr<ContainerBase> containerBase,
                                                engine::Ref<engine::SceneObject> parentTrans, int id,
                                                PlayerPtr player) {
    // Asked before `player` is moved into the record.
    const bool isLeaf = !player->Element()->HasChildren();
    auto record = std::make_shared<PlayContainerCacheData>(
        PlayContainerCacheData{std::move(containerBase), parentTrans, id, std::move(player), engine::Audio().Now()});
    const std::string& name = record->containerBase->Name();
    if (const auto list = Find(_playContainerList, name)) {
        list->push_back(record);
    } else {
        // Whether a name counts as a leaf is decided when its list is made.
        auto made = std::make_shared<Players>(Players{record});
        // One list object goes into both maps, so later additions and removals show in both; just
        // the key has to be removed twice.
        _playContainerList.Add(name, made);
        if (isLeaf) _truePlayContainer.Add(name, made);
    }
    if (!IsSwitch(*record->containerBase)) return;
    if (const auto switches = Find(_switchContainerList, name)) {
        switches->push_back(record);
    } else {
        _switchContainerList.Add(name, std::make_shared<Players>(Players{record}));
    }
}

// Takes the instance out of both groupings. They are searched apart, because the switch list is a
// separate object and may still hold a record that has left the main list, as after an immediate
// `Stop`.
void PlayContainerCacheModel::RemoveContainerById(const std::string& name, int id) {
    if (const Record record = GetContainer(name, id)) {
        const std::shared_ptr<Players> list = Find(_playContainerList, name);
        std::erase(*list, record);
        // An empty list gives up its name, so the next instance makes a new list and decides again
        // whether the name is a leaf.
        if (list->empty()) {
            _playContainerList.Remove(name);
            if (_truePlayContainer.ContainsKey(name)) _truePlayContainer.Remove(name);
        }
    }
    if (const std::shared_ptr<Players> list = Find(_switchContainerList, name)) {
        if (const Record record = GetContainer(list.get(), id)) std::erase(*list, record);
        if (list->empty()) _switchContainerList.Remove(name);
    }
}

void PlayContainerCacheModel::Clear() {
    _playContainerList.Clear();
    _truePlayContainer.Clear();
    _switchContainerList.Clear();
    _limitStopContainers.clear();
}

// The pointer doesn't keep the list alive: it is good only while the name stays in the map or
// someone else shares the list.
const Players* PlayContainerCacheModel::GetContainerCache(const std::string& name) const {
    return Find(_playContainerList, name).get();
}

PlayContainerCacheModel::Record PlayContainerCacheModel::GetContainer(const std::string& name, int id) const {
    return GetContainer(GetContainerCache(name), id);
}

PlayContainerCacheModel::Record PlayContainerCacheModel::GetContainer(const Players* list, int id) {
    return list ? FindShared(*list, id, &PlayContainerCacheData::containerPlayID) : nullptr;
}

bool PlayContainerCacheModel::HasPlay(const std::string& name) const {
    const Players* list = GetContainerCache(name);
    // `Stop` can empty a list and leave its name in the map, so finding the name isn't enough.
    return list && !list->empty();
}

bool PlayContainerCacheModel::HasInstance(int id) const {
    return std::ranges::any_of(_playContainerList, [&](const Map::Pair& entry) {
        return std::ranges::count(*entry.second, id, &PlayContainerCacheData::containerPlayID) > 0;
    });
}

bool PlayContainerCacheModel::HasPause(const std::string& name) const {
    const Players* list = GetContainerCache(name);
    return list && std::ranges::any_of(*list, [](const Record& record) {
               return record->containerPlayerBase && record->containerPlayerBase->IsPause();
           });
}

// Without a positive length, one instance in the list is enough. With 0.5, an instance whose
// `ContainerPlayerTimeLength` is 0.3 counts and one with 0.8 doesn't. The reverse order changes
// how soon a match is found, not the answer.
bool PlayContainerCacheModel::HasMutex(const std::string& name, float mutexLength) const {
    const Players* list = GetContainerCache(name);
    if (!list) return false;
    if (mutexLength <= 0) return !list->empty();
    return std::ranges::any_of(std::views::reverse(*list), [&](const Record& record) {
        return record->containerPlayerBase->ContainerPlayerTimeLength() <= mutexLength;
    });
}

std::optional<PlayContainerCacheModel::FullLimit> PlayContainerCacheModel::FindFullLimit(
    const ContainerNode& element) const {
    const auto limitNodes = RuntimeUtils::GetLimitNodes(element);
    return limitNodes.empty() ? std::nullopt : RuntimeUtils::GetNodeCacheData(*this, limitNodes, 1, -1);
}

// Sorts the given list itself, not a copy, by start time and then id: (2.0, 5), (2.0, 3), (1.0, 9)
// become ids 9, 3, 5. Null and empty both come back as null, so the caller has one case to test.
Players* PlayContainerCacheModel::SortData(Players* list) {
    if (!list || list->empty()) return nullptr;
    std::ranges::stable_sort(
        *list, {}, [](const Record& record) { return std::pair(record->StartPlayTime, record->containerPlayID); });
    return list;
}

namespace {

struct PooledMaps {
    std::vector<PlayContainerCacheModel::PooledMap> idle;
};

}  // namespace

// Takes the map out of the pool until `Release`, so a walk inside another walk gets a map of its
// own.
PlayContainerCacheModel::PooledMap PlayContainerCacheModel::PooledMap::Get() {
    auto& idle = engine::Global<PooledMaps>().idle;
    if (idle.empty()) return {};
    PooledMap map = std::move(idle.back());
    idle.pop_back();
    return map;
}

void PlayContainerCacheModel::PooledMap::Release(PooledMap&& map) {
    // Cleared on the way in, so that the pool doesn't keep finished lists and their records alive
    // and `Get` hands out an empty map.
    map.pairs.clear();
    engine::Global<PooledMaps>().idle.push_back(std::move(map));
}

// Keeps the first list for a name and answers false for a second one, where `insert_or_assign`
// replaces the list in place.
bool PlayContainerCacheModel::PooledMap::try_emplace(const std::string& name, const std::shared_ptr<Players>& list) {
    if (std::ranges::find(pairs, name, &Pair::first) != pairs.end()) return false;
    pairs.emplace_back(name, list);
    return true;
}

void PlayContainerCacheModel::PooledMap::insert_or_assign(const std::string& name,
                                                          const std::shared_ptr<Players>& list) {
    if (const auto found = std::ranges::find(pairs, name, &Pair::first); found != pairs.end()) {
        found->second = list;
    } else {
        pairs.emplace_back(name, list);
    }
}

// Walks a copy of the map, as a call may add or remove names in the original. The copy shares each
// list, so one whose name goes during the walk still exists when its turn comes; a name added
// meanwhile isn't visited.
void PlayContainerCacheModel::ForeachPlayContainerList(const std::function<void(Players&)>& call) const {
    PooledMap lists = PooledMap::Get();
    Velmora::CollectionExtension::AddRange(lists, _playContainerList);
    for (const auto& [name, list] : lists) call(*list);
    PooledMap::Release(std::move(lists));
}

// A container "Bell" with id 7 gives "Bell_7". Both overloads must keep one format, so that a key
// made from a player matches the one made from its record.
std::string PlayContainerCacheModel::GetLimitStopKey(const PlayContainerCacheData& record) {
    return fmt::format("{}_{}", record.containerBase->Name(), record.containerPlayID);
}

std::string PlayContainerCacheModel::GetLimitStopKey(const ContainerPlayerBase& player) {
    return fmt::format("{}_{}", player.ContainerName(), player.ContainerCacheID());
}

void PlayContainerCacheModel::ContainerLimitStop(const std::string& key) {
    if (std::ranges::find(_limitStopContainers, key) == _limitStopContainers.end()) _limitStopContainers.push_back(key);
}

// Asking also removes the mark: the first call for a marked key answers true, the next false.
bool PlayContainerCacheModel::IsLimitStop(const std::string& key) {
    return std::erase(_limitStopContainers, key) > 0;
}

void PlayContainerCacheModel::OnUpdate() {
    if (_playContainerList.Count() == 0) return;
    // Over copies: an instance that begins during the walk is first updated in the next frame.
    ForeachPlayContainerList([](Players& list) {
        // A record that leaves the list during the walk is kept alive by this copy and still gets
        // its update in this frame.
        Players records = Velmora::ListPool<Record>::Get();
        records.assign(list.begin(), list.end());
        for (const Record& record : records) {
            if (record->containerPlayerBase) record->containerPlayerBase->OnUpdate();
        }
        Velmora::Release2Pool(std::move(records));
    });
}

void PlayContainerCacheModel::ExecuteAll(const Players* list, const SubEventDataArg& arg, const Call& call) {
    if (!list) return;
    // Newest first, so that a record that leaves during its own call doesn't disturb the walk. When a call takes
    // several with it, the walk goes on from the end of what is left.
    for (std::size_t i = list->size(); (i = std::min(i, list->size())) > 0;) {
        // A shared copy keeps the record alive even when its own call erases it from the list.
        // With five records, if the call for the last takes three away, `i` drops from 4 to 2 and
        // index 1 comes next.
        const Record record = (*list)[--i];
        call(*record, arg);
    }
}

// A name with nothing playing passes silently; an id that isn't among the running ones is logged,
// and no player is called.
void PlayContainerCacheModel::ExecuteByID(const Players* list, const SubEventDataArg& arg, int id, const Call& call) {
    if (!list || list->empty()) return;
    if (id == AllInstances) return ExecuteAll(list, arg, call);
    if (const Record record = GetContainer(list, id)) return call(*record, arg);
    SoundLog::LogError(fmt::format("id为 {} 的 {} 容器没有处于播放状态", id, list->front()->containerBase->Name()),
                       LogTag::EventLog);
}

void PlayContainerCacheModel::ExecuteEvery(const SubEventDataArg& arg, const Call& call) {
    ForeachPlayContainerList([&](Players& list) { ExecuteAll(&list, arg, call); });
}

void PlayContainerCacheModel::Stop(const std::string& name, const SubEventDataArg& arg, int id,
                                   const SubSoundEvent* subSoundEvent) {
    // The list is held, since the last instance to end takes its name away.
    if (const auto list = Find(_playContainerList, name)) Stop(list, arg, id, subSoundEvent);
}

void PlayContainerCacheModel::Stop(const std::shared_ptr<Players>& list, const SubEventDataArg& arg, int id,
                                   const SubSoundEvent* subSoundEvent) {
    ExecuteByID(list.get(), arg, id, [&](PlayContainerCacheData& record, const SubEventDataArg& given) {
        // Looked up before the call, since the player may take its record out of the list while it
        // stops; the erase below then finds nothing to remove.
        const Record kept = FindShared(*list, &record, [](const Record& each) { return each.get(); });
        record.containerPlayerBase->StopContainer(given, record.containerPlayID, subSoundEvent);
        // One that hasn't ended by itself goes all the same: nothing is to play on after a stop without a fade.
        if (given.timeLength <= 0 && kept) std::erase(*list, kept);
    });
}

void PlayContainerCacheModel::Stop(const PlayContainerCacheData& record) {
    const PlayerPtr player = record.containerPlayerBase;
    // The mark is set and the event sent before the stop, so both have happened by the time the
    // stop sets anything off.
    ContainerLimitStop(GetLimitStopKey(record));
    SendEvent(RemovePlayerFromPool{player});
    Stop(record.containerBase->Name(), {}, record.containerPlayID, nullptr);
}

void PlayContainerCacheModel::StopAll(const SubEventDataArg& arg) {
    // True just for a stop without a fade, and only while it runs; the scope guard clears it even
    // if a player throws.
    IsStopAll = arg.timeLength <= 0;
    const engine::ScopeExit done([this] { IsStopAll = false; });
    // With every instance addressed, a grouping player only marks itself stopped; every leaf stops through its own.
    ExecuteEvery(arg, [](PlayContainerCacheData& record, const SubEventDataArg& given) {
        record.containerPlayerBase->StopContainer(given, AllInstances, nullptr);
    });
}

void PlayContainerCacheModel::PauseAll(const SubEventDataArg& arg) {
    ExecuteEvery(arg, [](PlayContainerCacheData& record, const SubEventDataArg& given) {
        record.containerPlayerBase->PauseContainer(given, record.containerPlayID);
    });
}

void PlayContainerCacheModel::Pause(const std::string& name, const SubEventDataArg& arg, int id) {
    // Each player is told its record's own id rather than `id`, which may be `AllInstances`.
    ExecuteByID(GetContainerCache(name), arg, id, [](PlayContainerCacheData& record, const SubEventDataArg& given) {
        record.containerPlayerBase->PauseContainer(given, record.containerPlayID);
    });
}

void PlayContainerCacheModel::ResumeAll(const SubEventDataArg& arg) {
    ExecuteEvery(arg, [](PlayContainerCacheData& record, const SubEventDataArg& given) {
        record.containerPlayerBase->ResumeContainer(given, record.containerPlayID);
    });
}

void PlayContainerCacheModel::Resume(const std::string& name, const SubEventDataArg& arg, int id) {
    ExecuteByID(GetContainerCache(name), arg, id, [](PlayContainerCacheData& record, const SubEventDataArg& given) {
        record.containerPlayerBase->ResumeContainer(given, record.containerPlayID);
    });
}

void PlayContainerCacheModel::Break(const std::string& name, const SubEventDataArg& arg, int id) {
    // Only the loop is called off: unlike an immediate `Stop`, nothing here erases the record.
    ExecuteByID(GetContainerCache(name), arg, id, [](PlayContainerCacheData& record, const SubEventDataArg&) {
        record.containerPlayerBase->StopContainerLoop();
    });
}

}  // namespace OVLibrarySound
