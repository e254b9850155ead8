#pragma once

#include "engine/motion/touch_camera.hpp"

namespace torvane {

/// Holds the cameras of a map or a battle, and flies the world's to a room.
class CustomCameraController final : public engine::Component {
public:
    static void Describe(engine::Fields<CustomCameraController>& fields);
    /// The one that was created last.
    static engine::Ref<CustomCameraController> Instance();

    /// Zooms in on the room and holds the camera there.
    void FocusCameraToRoom(int roomId);
    void UnFocusCameraFromRoom();
    /// At the present zoom.
    void MoveCameraToRoom(int roomId);

    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Camera> uiCam;
    engine::Ref<engine::TouchCamera> touchCamera;
    engine::Ref<engine::CameraFocus> cameraFocus;

private:
    void OnObjectCreated() override;
    void FlyToRoom(int roomId, float zoom);

    float focusCamZoom = 6;
    /// Before the last focus on a room.
    float _lastCamZoom = 0;
};

}  // namespace torvane
