#pragma once

#include "game/common/scene_singleton_suicide.hpp"
#include "ui/core/game_controller.hpp"

namespace torvane {

/// Stands in every map scene. It keeps the half-built scene out of sight, and when the switch is complete opens the
/// screens, binds the rooms, starts the periodic save and draws the curtain.
class GameMain final : public SceneSingletonSuicide<GameMain>, public GameController {
public:
    void Init();

    /// For developers: allows the cheat clock, and loads the saved game when a map is opened without the start-up
    /// scene.
    void EditorFunc();

private:
    void OnObjectCreated() override;
    void OnStart() override;
};

}  // namespace torvane
