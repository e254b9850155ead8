#include "desktop/heap.hpp"

#include <malloc.h>

namespace torvane {
namespace {

/// Blocks from this size up are mapped on their own, and go back to the system when freed.
constexpr int SmallestOwnMapping = 1 << 20;

}  // namespace

void SetUpHeap() {
    mallopt(M_MMAP_THRESHOLD, SmallestOwnMapping);
}

}  // namespace torvane
