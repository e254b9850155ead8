/*
 * Runs a scene switch from request to completion. LoadScene first brings up the loading scene,
 * while the first load goes straight to LoadSceneAsync because the start-up scene has a loading
 * panel itself. LoadSceneAsync then adds the target beside it, prepares it, unloads the former
 * scene and completes the new one. Callbacks record failures in `error`, which is checked after
 * the waits. A retry runs LoadSceneAsync again with the name kept in `_tempLoadSceneName`.
 */
#include "ui/scenes/scene_controller.hpp"

#include "assets/loading/addressable_helper.hpp"
#include "game/common/data_commands.hpp"
#include "game/common/gg.hpp"
#include "game/common/loading_scene_model.hpp"
#include "game/economy/room_system.hpp"
#include "ui/scenes/loading_panel.hpp"

namespace torvane {
namespace {

using namespace ORVIK::Addressable;
using engine::LoadSceneMode;

constexpr float FullBarSeconds = 1;

const engine::RegisterComponents<SceneController> registration;

}  // namespace

void SceneController::LoadScene(std::string_view sceneName) {
    // `isBusy` stays set after a failed attempt, so other requests are ignored until a retry
    // succeeds.
    if (isBusy || sceneName == currentScene) return;
    isBusy = true;
    _tempLoadSceneName = sceneName;
    LoadingSceneModel::ResetData();
    StartRoutine(LoadLoadingScene());
}

void SceneController::FirstLoadMainScene() {
    SendCommand<InitModelDataCmd>();
    SendCommand<InitSystemDataCmd>();
    isAlreadyFirstLoading = true;
    // The scene's name comes from the room system, so the data and system commands have to run
    // first.
    _tempLoadSceneName = GetSystem<RoomSystem>()->GetCurRoomMapSceneName();
    StartRoutine(LoadSceneAsync());
}

BaseScene& SceneController::GetSceneLogic(std::string_view sceneName) {
    const bool isMap = sceneName.starts_with(GG::SceneName::MainScene);
    // All map scenes share one key and so one MainScene; other names get a BattleScene each. The
    // lookup creates an empty slot, filled below on first use and kept from then on.
    std::unique_ptr<BaseScene>& logic = _sceneLogic[std::string(isMap ? GG::SceneName::MainScene : sceneName)];
    if (!logic && isMap) logic = std::make_unique<MainScene>();
    if (!logic) logic = std::make_unique<BattleScene>();
    return *logic;
}

engine::Routine SceneController::LoadLoadingScene() {
    const auto onError = [this](EErrorCode code) { ProcessError(code); };
    // Single mode replaces the scenes that are loaded; the target is added to this one later, so
    // the screen stays up meanwhile.
    co_await AddressableHelper::LoadSceneAsync(std::string(GG::SceneName::LoadingScene), onError, LoadSceneMode::Single,
                                               nullptr);
    co_await LoadSceneAsync();
}

engine::Routine SceneController::LoadSceneAsync() {
    const auto onError = [this](EErrorCode code) { ProcessError(code); };
    const auto onProgress = [this](std::string_view message, std::int64_t loaded, std::int64_t total) {
        OnProgress(message, loaded, total);
    };
    error = EErrorCode::None;
    co_await AddressableHelper::LoadSceneAsync(_tempLoadSceneName, onError, LoadSceneMode::Additive, onProgress);
    co_await engine::EndOfFrame();

    // Must be read before the target is made active, or the target would count as its own former
    // scene and the loading screen would not be unloaded.
    const engine::Ref<engine::Scene> former = engine::Scenes().Active();
    const engine::Ref<engine::Scene> target = engine::Scenes().Find(_tempLoadSceneName);
    BaseScene& logic = GetSceneLogic(_tempLoadSceneName);
    if (target) {
        engine::Scenes().SetActive(*target);
        // The scene's own load has filled the bar to 0.3, and the preparation goes on from there.
        co_await logic.IE_PreLoad(LoadingSceneModel::Value(), onError, LoadingSceneModel::SetValue);
    } else if (error == EErrorCode::None) {
        // The load reported no error, yet the scene isn't there; without this the attempt would
        // pass as a success.
        ProcessError(EErrorCode::FileLost);
    }
    if (error != EErrorCode::None) {
        // Removes the half-prepared target so that a retry starts anew. The former scene is still
        // loaded here, and its panel shows the failure.
        if (target) engine::Scenes().Unload(*target);
        LoadingPanel::ShowFailure(error, [this] { StartRoutine(LoadSceneAsync()); });
        co_return;
    }

    LoadingSceneModel::SetValue(1);
    co_await engine::Seconds(FullBarSeconds);
    if (former != target) co_await engine::Scenes().UnloadAsync(former);
    engine::Resources().ReleaseUnused();
    if (!engine::Guarded([&] { logic.OnComplete(); })) {
        // What the scene had set up is lost with it: the loading screen says so, and the next try loads it afresh.
        co_await AddressableHelper::LoadSceneAsync(std::string(GG::SceneName::LoadingScene), onError,
                                                   LoadSceneMode::Single, nullptr);
        LoadingPanel::ShowFailure(EErrorCode::Unknown, [this] { StartRoutine(LoadSceneAsync()); });
        co_return;
    }
    currentScene = _tempLoadSceneName;
    isBusy = false;
}

void SceneController::OnProgress(std::string_view /*message*/, std::int64_t loadedByteCount,
                                 std::int64_t totalByteCount) {
    // Nothing to load is all of it loaded, not a share of 0 out of 0.
    const float ratio =
        totalByteCount > 0 ? static_cast<float>(loadedByteCount) / static_cast<float>(totalByteCount) : 1;
    Log("OnPoregress " + engine::FloatText(ratio), nullptr);
    // Half of the bytes put the bar at 0.5 * 0.3 = 0.15; an empty load puts it at 0.3.
    LoadingSceneModel::SetValue(ratio * LOADING_CAST);
}

void SceneController::ProcessError(EErrorCode errorCode) {
    // A report of success must not wipe out an error recorded earlier in the same attempt.
    if (errorCode == EErrorCode::None) return;
    error = errorCode;
    LogError(fmt::format("LoadScene ErrorCode {}", engine::EnumName(errorCode)), nullptr);
}

}  // namespace torvane
