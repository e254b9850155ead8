#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace play {

/// What the game holds at one moment, for telling a leak from a level: counts that come back to where they were
/// once the game is back in the same state.
struct Census {
    int sceneObjects = 0;
    /// Those active in the hierarchy. The others include those that wait in pools for reuse, whose number follows
    /// the demand of the last battles.
    int activeObjects = 0;
    /// The active ones by name, to tell which have grown.
    std::map<std::string, int, std::less<>> activeByName;
    int referables = 0;
    int listeners = 0;
    int tweens = 0;
    int timerTasks = 0;
    /// Of the heap in use, the blocks mapped on their own included, and of the process's resident memory.
    std::size_t heapBytes = 0;
    std::size_t residentBytes = 0;

    static Census Take();

    /// Says what has grown since `before`: active objects, listeners, tweens, timer tasks, or the heap beyond the
    /// slack that it allows for the pools. Empty when nothing has.
    std::string GrowthSince(const Census& before, std::size_t heapSlack) const;
    std::string Describe() const;
};

}  // namespace play
