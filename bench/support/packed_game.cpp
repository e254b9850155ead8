/*
 * Puts the engine into a repeatable state for a benchmark and steps its frames without waiting.
 */
#include "support/packed_game.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/application.hpp"

namespace bench {

PackedGame::PackedGame(engine::Path content) {
    engine::SetLogEnabled(false);
    engine::Time::SetSource(clock);
    engine::SeedRandom(1);
    // The folders are set before they are created, as the next lines read them back.
    engine::AppFolders() = {Folder() / "persistent", std::move(content), Folder() / "temporary"};
    std::filesystem::create_directories(engine::AppFolders().persistent);
    std::filesystem::create_directories(engine::AppFolders().temporary);
    engine::Resources().OpenBuiltIn();
}

PackedGame::~PackedGame() {
    // Runs before the members are destroyed, so the clock and the temporary folder still exist
    // during the shutdown.
    engine::Application::ShutDown();
}

engine::Path PackedGame::DataFolder() {
    return BUILD_FOLDER "/data";
}

void PackedGame::Tick(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) engine::App().Tick(seconds);
}

}  // namespace bench
