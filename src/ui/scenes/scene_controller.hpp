#pragma once

#include <memory>
#include <string>

#include "base/singletons/scene_singleton.hpp"
#include "ui/scenes/base_scene.hpp"

namespace torvane {

/// Switches between the game's scenes by way of the loading scene, and outlives them all. A scene that can't be loaded
/// or completed is not counted as shown: the loading screen says why, and offers another try. Its own log stays quiet.
class SceneController final : public ORVIK::SceneSingleton<SceneController>, public GameController {
public:
    /// Ignored during another switch, and for the scene that is shown.
    void LoadScene(std::string_view sceneName);
    /// Loads the saved game and its map, in place of the start-up scene.
    void FirstLoadMainScene();

    /// The last scene whose switch was completed.
    const std::string& CurrentScene() const { return currentScene; }
    bool IsBusy() const { return isBusy; }
    bool IsAlreadyFirstLoading() const { return isAlreadyFirstLoading; }
    BaseScene& GetSceneLogic(std::string_view sceneName);
    /// The loading API's callbacks. A step with nothing to load has its share of the bar filled.
    void OnProgress(std::string_view message, std::int64_t loadedByteCount, std::int64_t totalByteCount);
    void ProcessError(ORVIK::Addressable::EErrorCode errorCode);

    /// The part of the loading bar that the scene's own load fills.
    static constexpr float LOADING_CAST = 0.3F;

    void Log(std::string_view, const engine::SceneObject*) const override {}
    void LogWarning(std::string_view, const engine::SceneObject*) const override {}
    void LogError(std::string_view, const engine::SceneObject*) const override {}

private:
    engine::Routine LoadLoadingScene();
    engine::Routine LoadSceneAsync();

    std::string currentScene;
    std::string _tempLoadSceneName;
    /// Of the attempt that is under way.
    ORVIK::Addressable::EErrorCode error = ORVIK::Addressable::EErrorCode::None;
    bool isBusy = false;
    bool isAlreadyFirstLoading = false;
    engine::StringMap<std::unique_ptr<BaseScene>> _sceneLogic;
};

}  // namespace torvane
