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
    /// `lift` is how far above the middle of the screen the room ends up, as a share of half its height.
    void FlyToRoom(int roomId, float zoom, float lift);

    float focusCamZoom = 6;
    /// Keeps a focused room clear of the screen that covers the lower half.
    float focusLift = 0;
    float _lastCamZoom = 0;
};

}  // namespace torvane
