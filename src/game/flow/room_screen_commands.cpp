/*
 * Passes room changes on to the map's badges and camera, looking up the follow panel when a badge
 * has to be refreshed or created.
 */
#include "game/flow/room_screen_commands.hpp"

#include "game/economy/room_system.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/overlays/ui_follow_panel.hpp"
#include "ui/world/custom_camera_controller.hpp"

namespace torvane {
void RoomShowBuiltCmd::OnExecute() {
    // Asks only for an existing manager, and stops if the panel or this room's badge is absent.
    UIMgr* screens = UIMgr::ExistingInstance();
    const auto badges = screens ? screens->GetPanel<UIFollowPanel>() : nullptr;
    if (!badges || !badges->RoomFollows().contains(_roomId)) return;
    screens->RefreshRoomFollow(_roomId);
    SendCommand<RoomShowNextLockUICmd>();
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
    // Enable is the reverse of open: opening room 3 sends false with id 3.
    SendEvent(EnableGetIncomeFollow{.Enable = !_isOpen, .RoomId = _roomId});
}

}  // namespace torvane
