#include "support/packed_game.hpp"

#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/application.hpp"

namespace bench {

PackedGame::PackedGame(engine::Path content) {
    std::string pattern = std::filesystem::temp_directory_path() / "torvane-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("can't make a temporary folder");
    folder = pattern;

    engine::SetLogEnabled(false);
    engine::Time::SetSource(clock);
    engine::SeedRandom(1);
    engine::AppFolders() = {folder / "persistent", std::move(content), folder / "temporary"};
    std::filesystem::create_directories(engine::AppFolders().persistent);
    std::filesystem::create_directories(engine::AppFolders().temporary);
    engine::Resources().OpenBuiltIn();
}

PackedGame::~PackedGame() {
    engine::Application::ShutDown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

engine::Path PackedGame::DataFolder() {
    return BUILD_FOLDER "/data";
}

void PackedGame::Tick(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) engine::App().Tick(seconds);
}

}  // namespace bench
