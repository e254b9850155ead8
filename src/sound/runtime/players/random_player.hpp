#pragma once

#include <optional>

#include "sound/model/containers/group_containers.hpp"
#include "sound/runtime/players/group_player.hpp"

namespace OVLibrarySound {

/// Plays a random container's children in a random order. In step mode it plays one, picked with the container's own
/// state so that the choice carries over from one play to the next; otherwise it plays each once a cycle, with state
/// of its own.
class RandomContainerPlayer final : public OtherContainerPlayer {
private:
    ContainerNode GetAChild(const ContainerNode& element) override;
    bool IsContinuePlay(const ContainerBase& container) override;
    /// A position below `childCount`, drawn from `candidates`. `Shuffle` gives every child its turn before any has
    /// another, and never picks `last` again; the counters bar the `_needLastCount` latest picks.
    int GetIndex(std::vector<int>& candidates, int childCount, int& last, bool shuffle);
    /// A uniformly drawn place in the list.
    static int GetChildIndex(const std::vector<int>& candidates);
    void RefreshChildElementData(int index);
    const ChildElementData* GetChildElementData(int index) const;

    int _lastIndex = -1;
    /// -1 until it is first needed.
    int _needLastCount = -1;
    std::optional<std::vector<int>> _childIndexData;
    std::optional<std::vector<ChildElementData>> _childElementData;
    /// Its own in continue mode, the container's in step mode; none while repeats are allowed.
    std::vector<ChildElementData>* _targetChildElementData = nullptr;
};

}  // namespace OVLibrarySound
