#pragma once

#include <functional>
#include <map>
#include <string>

#include "sound/runtime/sound_events.hpp"

namespace OVLibrarySound {

/// Hands out the ids of plays: from 1 upwards, and after the largest `int` from 0 again.
class TempPlayContainerID {
public:
    explicit TempPlayContainerID(int lastId = 0) : lastId(lastId) {}

    /// Passes over the ids that are still in use.
    int GetTempID(const std::function<bool(int)>& isInUse);

private:
    int lastId;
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
