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
    const int mapId = rooms->GetSerializer() ? rooms->Data().MapId : 1;
    const std::string bundleName = fmt::format("battle_map{}", mapId);
    const std::string path = fmt::format("Prefab/BattleMap/battleMap_{}", mapId);
    Log("PrepareLoadMap  " + path);

    EErrorCode error = EErrorCode::None;
    if (AddressableHelper::IsAssetBundleOrItsDependenciesNeedRequest(bundleName)) {
        const auto onProgress = [&](std::string_view, std::int64_t loaded, std::int64_t total) {
            if (total > 0)
                updateProgress(static_cast<float>(loaded) / static_cast<float>(total) * MapShare + startValue);
        };
        co_await AddressableHelper::ConfirmAssetBundle(
            bundleName, [&](EErrorCode code) { error = code; }, onProgress);
    }
    co_await engine::EndOfFrame();
    if (error == EErrorCode::None && !GameUtil::LoadTemplate(path, nullptr)) error = EErrorCode::FileCorrupt;
    onFinish(error);
    if (error != EErrorCode::None) co_return;
    updateProgress(startValue + MapShare);
    GetSystem<BattleSystem>()->StartBattle();
}

}  // namespace torvane
