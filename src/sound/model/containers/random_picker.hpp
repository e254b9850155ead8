#pragma once

#include <vector>

namespace OVLibrarySound {

enum class RandomMode { Standard, Shuffle };

/// How many picks of other children there have been since this child was picked.
struct ChildElementData {
    int Index = 0;
    int OtherChildPlayCount = 0;
};

/// What a random container has picked: the positions still to pick from, a count for each child that has been picked,
/// and the last pick. A step-mode container keeps one for all its plays; its player picks with it.
struct RandomPicker {
    std::vector<int> _childIndexData;
    std::vector<ChildElementData> _childElementData;
    int LastIndex = -1;
};

}  // namespace OVLibrarySound
