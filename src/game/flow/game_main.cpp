/*
 * Brings a map scene up in steps. The cameras stay off from the object's creation until Init,
 * while OnStart puts up the loading panel. Init then shows the screens and rooms, sets up the
 * periodic save and its failure notice, and takes the loading panel away.
 */
#include "game/flow/game_main.hpp"

#include "base/time/date_time.hpp"
#include "framework/core/timer_system.hpp"
#include "framework/persistence/archive_manager.hpp"
#include "game/common/data_commands.hpp"
#include "game/common/game_util.hpp"
#include "game/common/save_manager.hpp"
#include "game/economy/room_model.hpp"
#include "game/economy/user_model.hpp"
#include "game/shop/buy_call_system.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/main/ui_main_bottom_panel.hpp"
#include "ui/main/ui_main_panel.hpp"
#include "ui/overlays/ui_follow_panel.hpp"
#include "ui/overlays/ui_save_notice_panel.hpp"
#include "ui/scenes/scene_controller.hpp"
#include "ui/world/custom_camera_controller.hpp"
#include "ui/world/room_list_controller.hpp"

namespace torvane {
namespace {

constexpr float SavePeriodSeconds = 30;

const engine::RegisterComponents<GameMain> registration;

// Both cameras switch together. The controller's instance has to exist by the time OnObjectCreated
// runs.
void EnableCameras(bool enabled) {
    CustomCameraController::Instance()->mainCam->SetEnabled(enabled);
    CustomCameraController::Instance()->uiCam->SetEnabled(enabled);
}

}  // namespace

void GameMain::OnObjectCreated() {
    SceneSingletonSuicide::OnObjectCreated();
    EnableCameras(false);
}

void GameMain::OnStart() {
    UIMgr::Instance().CreateLoadingPanel(false);
}

void GameMain::Init() {
    Log("GameMainScene Init");
    EnableCameras(true);
    UIMgr::Instance().Open<UIMainPanel>();
    UIMgr::Instance().Open<UIMainBottomPanel>();
    // OpenRoomFollowUICmd uses this panel without checking for it, so it has to be open before a
    // room asks for its badge.
    UIMgr::Instance().Open<UIFollowPanel>();
    RoomListController::Instance()->InitAllRoom();

    // The registration ends with this object; otherwise each further map would add another notice
    // for the same failure.
    RegisterEvent<CantSaveEvent>([](const CantSaveEvent& cantSave) {
        UIMgr::Instance().Open<UISaveNoticePanel>(
            GameUtil::GetLanguage(cantSave.diskFull ? "save_failed_full" : "save_failed"));
    }).UnRegisterWhenObjectDestroyed(*this);

    const auto save = [] { SaveManager::Instance().Save<RoomModel, UserModel>(); };
    // Tied to this object as well, so that the timers of earlier maps don't pile up.
    GetSystem<Velmora::TimerSystem>()->AddRepeatTask(SavePeriodSeconds, save).UnRegisterWhenObjectDestroyed(*this);
    UIMgr::Instance().LoadingPanelAni(true, 0, {});
    // What purchases gave while no screens were up, over the main screens that have just opened.
    GetSystem<BuyCallSystem>()->ShowKeptRewards();
}

void GameMain::EditorFunc() {
    ORVIK::Time::DateTime::SetEnableCheatTime(true);
    OVLibraryGameData::ArchiveManager::logSaveDetail = false;
    // After a normal start the first loading has already been done, and loading again would
    // replace the running data.
    if (SceneController::Instance()->IsAlreadyFirstLoading()) return;
    // Models come before systems, since a system such as UserSystem builds its live data from its
    // model's record.
    SendCommand<InitModelDataCmd>();
    SendCommand<InitSystemDataCmd>();
}

}  // namespace torvane
