#pragma once

#include <memory>

#include "desktop/game_options.hpp"
#include "engine/scene/object_template.hpp"

namespace torvane {

/// One run of the game in this process. It holds the data folder against a second copy of the game, and shuts the
/// engine down when it ends. Its owner ticks the frames.
class GameRun {
public:
    /// Readies the folders, the content and the host. Throws `std::runtime_error` with one line for the player.
    explicit GameRun(const GameOptions& options);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    /// Loads the start-up scene.
    void Start();

private:
    void ClaimDataFolder(const engine::Path& folder);
    void OpenContent();
    void End();

    int lockFile = -1;
    std::shared_ptr<engine::SceneAsset> startScene;
};

}  // namespace torvane
