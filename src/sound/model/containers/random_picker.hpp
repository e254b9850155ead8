#pragma once

#include <vector>

namespace OVLibrarySound {

enum class RandomMode { Standard, Shuffle };

/// How many picks of other children there have been since this child was picked.
struct ChildElementData {
    int Index = 0;
    int OtherChildPlayCount = 0;
};

}  // namespace OVLibrarySound
