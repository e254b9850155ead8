#pragma once

#include <cstdint>

namespace bench {

/// How many times the global allocator has been called on this thread. A benchmark program counts every allocation,
/// because it replaces the global `operator new`.
std::uint64_t Allocations();

}  // namespace bench
