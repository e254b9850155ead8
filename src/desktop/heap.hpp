#pragma once

namespace torvane {

/// Sets the C library's allocator up as the game runs with it. The game's `main` and the play-script runner's both
/// call it first, so that what a play script measures of the heap is what the game does.
///
/// The software renderer keeps textures and targets in ordinary memory, several megabytes each. Left to itself, the
/// C library raises the size from which it maps such blocks on their own each time one is freed, and then keeps freed
/// ones in the heap: a sheet that a closed screen let go of stays in the process. A fixed size hands them back.
void SetUpHeap();

}  // namespace torvane
