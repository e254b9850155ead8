/*
 * Moves the world's camera to rooms by their id. FocusCameraToRoom stores the zoom, flies in and
 * locks dragging; UnFocusCameraFromRoom brings back the zoom and the dragging, so it belongs after
 * a focus. MoveCameraToRoom shares the flight but leaves dragging as it is.
 */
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
    fields.Add("focusCamZoom", &Self::focusCamZoom);
}

engine::Ref<CustomCameraController> CustomCameraController::Instance() {
    return engine::Global<engine::Ref<CustomCameraController>>();
}

void CustomCameraController::OnObjectCreated() {
    engine::Global<engine::Ref<CustomCameraController>>() = this;
}

void CustomCameraController::FocusCameraToRoom(int roomId) {
    // Read before the flight changes it. A second focus without an unfocus in between replaces it
    // with the zoom of that moment.
    _lastCamZoom = touchCamera->Zoom();
    FlyToRoom(roomId, focusCamZoom);
    touchCamera->dragEnabled = false;
}

void CustomCameraController::UnFocusCameraFromRoom() {
    // On the spot where it stands: only the zoom changes.
    cameraFocus->FocusOn(cameraFocus->GetTransform().Position(), _lastCamZoom);
    touchCamera->dragEnabled = true;
}

void CustomCameraController::MoveCameraToRoom(int roomId) {
    FlyToRoom(roomId, touchCamera->Zoom());
}

void CustomCameraController::FlyToRoom(int roomId, float zoom) {
    // An id that no bound room object has gives null, and no flight starts.
    if (const engine::SceneObject* room = RoomListController::Instance()->GetRoomTrans(roomId))
        cameraFocus->FocusOn(room->GetTransform().Position(), zoom);
}

}  // namespace torvane
