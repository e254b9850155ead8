// The save file s_task, read by its model as a start of the game reads it.
#include "support/saved_game.hpp"

void fuzz::WriteSeeds(const engine::Path& folder) {
    WriteSaveSeed(folder, "s_task");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzSaveFile("s_task", {data, size});
    return 0;
}
