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
    explicit TempPlayContainerID(int lastId = 0) : lastId(lastId) {}

    /// Passes over the ids that are held, and those that `isInUse` names.
    int GetTempID(const std::function<bool(int)>& isInUse);
    void ReleaseID(int id) { m_ContainerKeyHashSet.erase(id); }
    void Clear() { m_ContainerKeyHashSet.clear(); }
    /// The held ids, for a look in the log.
    std::string HasSetToList() const;

private:
    int lastId;
    std::set<int> m_ContainerKeyHashSet;
};

/// The instances that one execution of an event has started. Given to a later one, it aims that one's actions at them.
class ExecuteSoundEventReturnData {
public:
    /// Of two plays of one container, the first is kept. Throws for `AllInstances`.
    void AddItem(const std::string& containerName, int id);
    /// `AllInstances`, with a line in the log, for a container that it didn't play.
    int GetID(const std::string& containerName) const;

private:
    std::map<std::string, int> ids;
};

}  // namespace OVLibrarySound
