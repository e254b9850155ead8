// One save file, read by its model as a start of the game reads it. The build makes a target of this for each model,
// with the file's name in SAVE_FILE.
#include "support/saved_game.hpp"

void fuzz::WriteSeeds(const engine::Path& folder) {
    WriteSaveSeed(folder, SAVE_FILE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzSaveFile(SAVE_FILE, {data, size});
    return 0;
}
