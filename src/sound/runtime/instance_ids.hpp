#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "sound/runtime/sound_events.hpp"

namespace OVLibrarySound {

/// Hands out the ids of plays: from 1 upwards, and after the largest `int` from 0 again. An id is held from when it is
/// handed out until it is released, which its play does once its players have it; so a play that waits out a delay
/// keeps its id too.
class TempPlayContainerID {
public:
    /// How many ids one request tries before it gives up.
    static constexpr int MaxAttempts = 200;

    explicit TempPlayContainerID(int lastId = 0) : m_TempContainerID(lastId) {}

    /// Passes over the ids that are held, and those that `isInUse` names. When it finds none free in `MaxAttempts`, it
    /// says so in the log and answers the last one that it tried, held or not.
    int GetTempID(const std::function<bool(int)>& isInUse);
    void ReleaseID(int id) { m_ContainerKeyHashSet.erase(id); }
    void Clear() { m_ContainerKeyHashSet.clear(); }
    /// The held ids, for a look in the log.
    std::string HasSetToList() const;

private:
    int m_TempContainerID;
    std::set<int> m_ContainerKeyHashSet;
    /// Of the request that runs.
    int m_OnceGetCount = 0;
};

/// The instances that one execution of an event has started. Given to a later one, it aims that one's actions at them.
class ExecuteSoundEventReturnData {
public:
    /// Of two plays of one container, the first is kept. Throws for `AllInstances`.
    void AddItem(const std::string& containerName, int id);
    /// `AllInstances`, with a line in the log, for a container that it didn't play.
    int GetID(const std::string& containerName) const;

private:
    std::map<std::string, int> m_DataDic;
};

}  // namespace OVLibrarySound
