#pragma once

#include <optional>

#include "desktop/game_run.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/scenes.hpp"
#include "support/engine_test.hpp"
#include "support/project_folders.hpp"
#include "ui/scenes/scene_controller.hpp"

namespace torvane {

/// The shipped game on an empty data folder, for tests that need to look inside it or to call what no button does.
class GameTest : public support::EngineTest {
protected:
    void Launch() {
        game.emplace(options);
        game->Start();
    }

    /// Up to the open curtain of the first map.
    void EnterMap() {
        Launch();
        ASSERT_TRUE(TickUntil([] { return !SceneController::Instance()->CurrentScene().empty(); }));
        TickFor(1.5f);
    }

    GameOptions options{.dataFolder = folder.Path() / "data",
                        .contentFolder = support::BuildFolder() / "data",
                        .development = true,
                        .locale = "en"};
    std::optional<GameRun> game;
};

}  // namespace torvane
