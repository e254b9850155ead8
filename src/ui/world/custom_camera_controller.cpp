#include "ui/world/custom_camera_controller.hpp"

#include "engine/core/global.hpp"
#include "ui/world/room_list_controller.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<CustomCameraController> registration;

}  // namespace

void CustomCameraController::Describe(engine::Fields<CustomCameraController>& fields) {
    using Self = CustomCameraController;
    fields.Add("mainCam", &Self::mainCam).Add("uiCam", &Self::uiCam);
    fields.Add("touchCamera", &Self::touchCamera).Add("cameraFocus", &Self::cameraFocus);
    fields.Add("focusCamZoom", &Self::focusCamZoom).Add("focusLift", &Self::focusLift);
}

engine::Ref<CustomCameraController> CustomCameraController::Instance() {
    return engine::Global<engine::Ref<CustomCameraController>>();
}

void CustomCameraController::OnObjectCreated() {
    engine::Global<engine::Ref<CustomCameraController>>() = this;
}

void CustomCameraController::FocusCameraToRoom(int roomId) {
    _lastCamZoom = touchCamera->Zoom();
    FlyToRoom(roomId, focusCamZoom, focusLift);
    touchCamera->dragEnabled = false;
}

void CustomCameraController::UnFocusCameraFromRoom() {
    // Zoomed out over a room at the edge, half of the view would be off the street.
    cameraFocus->FocusOn(touchCamera->WithinBounds(touchCamera->Center()),
                         _lastCamZoom > 0 ? _lastCamZoom : touchCamera->Zoom());
    touchCamera->dragEnabled = true;
}

void CustomCameraController::MoveCameraToRoom(int roomId) {
    FlyToRoom(roomId, touchCamera->Zoom(), 0);
}

void CustomCameraController::FlyToRoom(int roomId, float zoom, float lift) {
    const engine::SceneObject* room = RoomListController::Instance()->GetRoomTrans(roomId);
    if (room)
        cameraFocus->FocusOn(room->GetTransform().Position() - mainCam->GetTransform().Up() * (zoom * lift), zoom);
}

}  // namespace torvane
