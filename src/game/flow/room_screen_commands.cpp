#include "game/flow/room_screen_commands.hpp"

#include "game/economy/room_commands.hpp"
#include "game/economy/room_system.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/overlays/ui_follow_panel.hpp"
#include "ui/rooms/ui_build_room_panel.hpp"
#include "ui/scenes/scene_controller.hpp"
#include "ui/world/custom_camera_controller.hpp"

namespace torvane {
namespace {

void RefreshBadge(int roomId) {
    UIMgr::Instance().GetPanel<UIFollowPanel>()->RoomFollows().at(roomId)->RefreshState();
}

/// Runs after the command that asked for it has ended.
void ChangeMap() {
    const GameController game;
    game.SendCommand<EnterNextMapCmd>();
    SceneController::Instance()->LoadScene(game.GetSystem<RoomSystem>()->GetCurRoomMapSceneName());
}

}  // namespace

void RoomUnlockCmd::OnExecute() {
    if (!SendCommand(RoomBuyCmd(_roomId, _cost))) return;
    UIMgr::Instance().Close<UIBuildRoomPanel>();
    SendCommand(RoomShowBuiltCmd(_roomId));
}

void RoomShowBuiltCmd::OnExecute() {
    const UIMgr* screens = UIMgr::ExistingInstance();
    const auto badges = screens ? screens->GetPanel<UIFollowPanel>() : nullptr;
    if (!badges || !badges->RoomFollows().contains(_roomId)) return;
    RefreshBadge(_roomId);
    SendCommand<RoomShowNextLockUICmd>();
}

void RoomShowNextLockUICmd::OnExecute() {
    if (const int next = GetSystem<RoomSystem>()->GetNextUnlockRoom(); next != -1) RefreshBadge(next);
}

void OpenRoomFollowUICmd::OnExecute() {
    UIMgr::Instance().GetPanel<UIFollowPanel>()->CreatRoomFollowUI({.FollowObject = _followTrans, .RoomId = _roomId});
}

void EnableRoomPanelCmd::OnExecute() {
    const auto camera = CustomCameraController::Instance();
    if (_isOpen) {
        camera->FocusCameraToRoom(_roomId);
    } else {
        camera->UnFocusCameraFromRoom();
    }
    SendEvent(EnableGetIncomeFollow{.Enable = !_isOpen, .RoomId = _roomId});
}

void GotoNextMapCmd::OnExecute() {
    if (!GetSystem<RoomSystem>()->HasNextMap()) return;
    GetMapFinishReward();
    UIMgr::Instance().CreateLoadingPanel(true);
    UIMgr::Instance().LoadingPanelAni(false, 0, ChangeMap);
}

}  // namespace torvane
