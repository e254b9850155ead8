#pragma once

namespace torvane {

/// How much of a progress bar is filled. A total of nothing leaves it empty.
inline float BarShare(float done, float total) {
    return total > 0 ? done / total : 0;
}

}  // namespace torvane
