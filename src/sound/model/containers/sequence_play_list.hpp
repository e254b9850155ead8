#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/field_codecs.hpp"

namespace OVLibrarySound {

class ContainerTreeElement;
class SequenceContainer;

enum class SequenceMode { Restart, Reverse };

struct ResetPlayStepIndexEvent {};

/// A place in a play list, and the way that it is going: that of a play that continues through a sequence, and that
/// of the play list's own step.
struct SequencePlayIndexInfo {
    /// The plays of one container keep no count of one another: there is none to lower, and none is the first.
    template <class Container>
    static void ReduceAllSequencePlayerCount(const Container& /*container*/) {}
    template <class Container>
    static bool IsFirstPlayer(const Container& /*container*/) {
        return false;
    }

    /// Starts a play that continues through `container` at its stored step, going forward. In `Continue` mode the
    /// container's own step goes back to the first entry, so that only the first such play after loading starts
    /// where the stored step was.
    void Init(std::shared_ptr<SequenceContainer> container);

    /// `Reverse` goes back and forth without repeating the ends. True when the entry that was left ended a cycle.
    bool Advance(SequenceMode mode, int count);
    /// The same, over a list of `count` entries, and remembered in `isPlayRound`.
    void NextIndexRestartMode(int count) { isPlayRound = Advance(SequenceMode::Restart, count); }
    void NextIndexReserveMode(int count) { isPlayRound = Advance(SequenceMode::Reverse, count); }

    int playContinueIndex = 0;
    bool isRevering = false;
    std::shared_ptr<SequenceContainer> sequenceContainer;
    /// Whether the latest of the two steps above ended a cycle.
    bool isPlayRound = false;
};

/// The children of a sequence container in the order of playing, by their unique ids, and the entry that the next
/// step takes. A child may be listed more than once, or not at all.
class SequencePlayListBox {
public:
    static void Describe(engine::Fields<SequencePlayListBox>& fields);

    const std::vector<std::string>& PlayList() const { return playList; }
    int Count() const { return static_cast<int>(playList.size()); }
    bool HasPlayList() const { return !playList.empty(); }
    /// Null outside the list, and for an id without a node.
    std::shared_ptr<ContainerTreeElement> GetItemByIndex(int index) const;
    /// Stops at the first id without a node, and then answers false.
    bool TryGetPlayListToTreeElement(std::vector<std::shared_ptr<ContainerTreeElement>>& nodes) const;

    /// -1 for an empty list.
    int PlayStepIndex() const { return HasPlayList() ? playStepIndex : -1; }
    /// The step as it is stored, also for an empty list.
    int StoredPlayStepIndex() const { return playStepIndex; }
    void NextIndex(SequenceMode mode);
    void NextIndexRestartMode() { NextIndex(SequenceMode::Restart); }
    void NextIndexReserveMode() { NextIndex(SequenceMode::Reverse); }
    void ResetPlayStepIndex();
    void ZeroPlayListIndex();
    bool TryChangePlayIndex(int index);
    /// These two move the authoring tool's marker, on or back, and answer where it is.
    int GetIndexRestartMode();
    int ReverseIndex();

    void Add(const std::string& uniqueID) { InsertRange({&uniqueID, 1}, -1); }
    /// Appends for -1 and for a position past the end. The step goes back to the first entry, also when the entries
    /// are refused for a position before the start.
    void InsertRange(std::span<const std::string> uniqueIDList, int insertIndex);
    void Remove(std::string_view uniqueID) { std::erase(playList, uniqueID); }
    void Remove(int index);
    /// Each removal shifts the positions after it.
    void Remove(const std::vector<int>& indexList);
    /// The entries come to stand before the one that is at `targetIndex` now.
    bool Move(std::vector<int> origIndexList, int targetIndex);
    bool Move(int origIndex, int targetIndex) { return Move(std::vector{origIndex}, targetIndex); }

    /// The children of a pasted container get new ids, so a copy holds their positions until it has been pasted. These
    /// two throw for an entry that is nobody's child.
    SequencePlayListBox Clone() const;
    std::vector<int> CloneChildIndexList() const;
    /// False without a node.
    bool TryParseCloneIndexToPlayList(const ContainerTreeElement* node);

    std::vector<int> cloneChildIndexList;

private:
    std::vector<std::string> playList;
    int playStepIndex = 0;
    bool isRevering = false;
};

}  // namespace OVLibrarySound
