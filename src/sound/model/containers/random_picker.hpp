#pragma once

#include <vector>

namespace OVLibrarySound {

enum class RandomMode { Standard, Shuffle };

/// How many picks of other children there have been since this child was picked.
struct ChildElementData {
    int Index = 0;
    int OtherChildPlayCount = 0;
};

/// Picks a random container's children over picking state kept elsewhere: the positions still to pick from, a count
/// for each child that has been picked, and the last pick. A step-mode container keeps that state for all its plays,
/// a play that continues keeps its own.
struct RandomPicker {
    /// A position below `childCount`. `Shuffle` gives every child its turn before any has another, and never picks the
    /// last one again; with `avoidLast` above 0, none of that many latest picks is picked (at most all but one).
    int Pick(int childCount, RandomMode mode, int avoidLast);

    std::vector<int>& _childIndexData;
    std::vector<ChildElementData>& _childElementData;
    int& LastIndex;

private:
    int GetIndex(int childCount, bool shuffle, int needLastCount);
    void RefreshChildElementData(int index);
    const ChildElementData* GetChildElementData(int index) const;
};

}  // namespace OVLibrarySound
