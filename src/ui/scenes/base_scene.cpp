/*
 * Holds the work particular to each kind of scene around a switch. The scene controller awaits
 * IE_PreLoad while the loading screen is still up, and calls OnComplete after the former scene is
 * gone. For a battle, the first fetches the map's bundle if needed, places the battlefield and
 * starts the battle. Errors travel through `onFinish`, as the routine itself returns no result.
 */
#include "ui/scenes/base_scene.hpp"

#include "assets/loading/addressable_helper.hpp"
#include "battle/field/battle_system.hpp"
#include "game/common/game_util.hpp"
#include "game/economy/room_model.hpp"
#include "game/flow/game_main.hpp"

namespace torvane {
namespace {

using namespace ORVIK::Addressable;

/// The part of the loading bar for the battlefield's bundle, and again for placing it.
constexpr float MapShare = 0.1f;

}  // namespace

void MainScene::OnComplete() {
    GameMain::Instance().Init();
}

void BattleScene::OnComplete() {
    GetSystem<BattleSystem>()->OpenBattleEyes();
}

engine::Routine BattleScene::IE_PreLoad(float startValue, OnFinish onFinish, UpdateProgress updateProgress) {
    const auto rooms = GetModel<RoomModel>();
    // Without saved room data the first map is used.
    const int mapId = rooms->GetSerializer() ? rooms->Data().MapId : 1;
    const std::string bundleName = fmt::format("battle_map{}", mapId);
    const std::string path = fmt::format("Prefab/BattleMap/battleMap_{}", mapId);
    Log("PrepareLoadMap  " + path);

    EErrorCode error = EErrorCode::None;
    if (AddressableHelper::IsAssetBundleOrItsDependenciesNeedRequest(bundleName)) {
        const auto onProgress = [&](std::string_view, std::int64_t loaded, std::int64_t total) {
            // A bundle with nothing to fetch is all there, not a share of 0 out of 0.
            const float ratio = total > 0 ? static_cast<float>(loaded) / static_cast<float>(total) : 1;
            // With a startValue of 0.3, a half-loaded bundle puts the bar at 0.35 and a complete
            // one at 0.4.
            updateProgress(ratio * MapShare + startValue);
        };
        const auto bundleFinished = [&](EErrorCode code) {
            // Kept locally as well, because the routine has to know after the wait whether to go
            // on.
            error = code;
            onFinish(code);
        };
        co_await AddressableHelper::ConfirmAssetBundle(bundleName, bundleFinished, onProgress);
    }
    co_await engine::EndOfFrame();
    // The callback has already reported this error, so the routine just stops before placing
    // anything.
    if (error != EErrorCode::None) co_return;
    if (!GameUtil::LoadTemplate(path, nullptr)) {
        onFinish(EErrorCode::FileCorrupt);
        co_return;
    }
    updateProgress(startValue + MapShare);
    GetSystem<BattleSystem>()->StartBattle();
}

}  // namespace torvane
