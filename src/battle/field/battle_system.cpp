/*
 * Carries the player between the map and a battle, and settles the result. The battle and the room
 * at stake are stored first, a scene is loaded behind the curtain, and the spawner is then given
 * the battle before the castle is announced and the field opened. The closing command stops the
 * waves on either result, and on a win also unlocks the room and saves. The ids stay until they
 * are next set, so the room can still be read when the battle scene has gone.
 */
#include "battle/field/battle_system.hpp"

#include "battle/entities/buff_system.hpp"
#include "battle/field/spawn_system.hpp"
#include "battle/hud/ui_battle_panel.hpp"
#include "engine/platform/input.hpp"
#include "game/common/save_manager.hpp"
#include "game/economy/room_model.hpp"
#include "game/economy/room_system.hpp"
#include "game/economy/user_model.hpp"
#include "game/flow/room_screen_commands.hpp"
#include "game/tasks/task_system.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/scenes/scene_controller.hpp"

namespace torvane {
namespace {

constexpr std::string_view TestScene = "BattleScene_Test";
constexpr float EntryDelay = 0.2f;

const RegisterBattleSystems registration([](Torvane& module) {
    module.RegisterSystem(std::make_shared<BattleSystem>());
    module.RegisterSystem(std::make_shared<SpawnSystem>());
    module.RegisterSystem(std::make_shared<BuffSystem>());
});

void BehindCurtain(float delay, PanelCallback action) {
    UIMgr::Instance().CreateLoadingPanel(true);
    UIMgr::Instance().LoadingPanelAni(false, delay, std::move(action));
}

}  // namespace

void BattleSystem::SetBattleID(int id, int roomToWin) {
    _battleID = id;
    _roomID = roomToWin;
}

void BattleSystem::FromMainToBattle() {
    BehindCurtain(EntryDelay, [] { SceneController::Instance()->LoadScene(GG::SceneName::BattleScene); });
}

void BattleSystem::TestBattle() {
    BehindCurtain(EntryDelay, [] { SceneController::Instance()->LoadScene(TestScene); });
}

void BattleSystem::StartBattle() {
    const auto spawner = GetSystem<SpawnSystem>();
    // The spawner has to know the battle before it is asked for the castle's event.
    spawner->RefreshBattle(_battleID);
    SendEvent(spawner->GetCastleCreateEvent());
}

void BattleSystem::OpenBattleEyes() {
    SendEvent<OpenBattleEyesEvent>();
}

void BattleSystem::BattleVictory() {
    Log("BattleVictory");
    GetSystem<RoomSystem>()->UnlockRoom(_roomID);
    GetSystem<TaskSystem>()->FinishFightsWithoutBattle();
    // Nothing else saves during a battle, and without the user's file the next start would be a first run.
    SaveManager::Instance().Save<RoomModel, UserModel>();
}

void BattleSystem::FromBattleBackMain() {
    // The room system is fetched now, but the scene's name is asked for only when the callback
    // runs.
    BehindCurtain(0, [rooms = GetSystem<RoomSystem>()] {
        SceneController::Instance()->LoadScene(rooms->GetCurRoomMapSceneName());
        engine::Input().SetMultiTouchEnabled(true);
    });
}

void BattleOverCommand::OnExecute() {
    const UIMgr* screens = UIMgr::ExistingInstance();
    // Without a HUD there is no settlement to show, yet the waves and the win below are still
    // dealt with.
    if (const auto hud = screens ? screens->GetPanel<UIBattlePanel>() : nullptr) hud->BattleSettle(_success);
    const auto spawner = GetSystem<SpawnSystem>();
    spawner->StopSpawn();
    spawner->ClearSpawnData();
    // A loss ends here: no room is unlocked and nothing is saved.
    if (!_success) return;
    const auto battles = GetSystem<BattleSystem>();
    // The room is unlocked and saved before the map is told to show it as built.
    battles->BattleVictory();
    // A castle that falls while the curtain closes is settled when the map is already up.
    SendCommand(RoomShowBuiltCmd(battles->RoomID()));
}

}  // namespace torvane
