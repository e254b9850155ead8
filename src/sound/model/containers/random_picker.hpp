#pragma once

#include <vector>

namespace OVLibrarySound {

enum class RandomMode { Standard, Shuffle };

/// Draws the children of a random container, and remembers what it has drawn.
class RandomPicker {
public:
    /// A position below `childCount`, other than the `avoidLast` latest picks. `Shuffle` gives every child its turn
    /// before any has another, and never the same one twice in a row.
    int Pick(int childCount, RandomMode mode, int avoidLast);

private:
    std::vector<int> candidates;
    /// Every child that has been picked, the latest last, with repeats, as far back as any is avoided.
    std::vector<int> history;
};

}  // namespace OVLibrarySound
