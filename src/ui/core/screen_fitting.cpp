/*
 * Fits the world's camera and a canvas scaler to the screen's aspect ratio, once when each
 * component comes up and again when the screen reports a change.
 */
#include "ui/core/screen_fitting.hpp"

#include "engine/canvas/canvas_scaler.hpp"
#include "engine/platform/screen.hpp"
#include "ui/world/custom_camera_controller.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<CameraResize, CanvasScalerMatch> registration;

float AspectOf(engine::Vec2 size) {
    return size.x / size.y;
}

}  // namespace

void CameraResize::Describe(engine::Fields<CameraResize>& fields) {
    fields.Add("normalCamSize", &CameraResize::normalCamSize).Add("referenceScreen", &CameraResize::referenceScreen);
    fields.Add("minMaxSize", &CameraResize::minMaxSize);
}

void CameraResize::OnStart() {
    Resize();
    engine::Screen().changed.Add({this, &CameraResize::Resize});
}

void CameraResize::Resize() const {
    // The visible width goes with size times aspect, so a narrower screen needs a larger size.
    // With the defaults, 1080 by 1920 has aspect 0.5625; a 1080 by 2400 screen has 0.45, which
    // gives 0.5625 * 10 / 0.45 = 12.5.
    const float target = AspectOf(referenceScreen) * normalCamSize / AspectOf(engine::Screen().Size());
    engine::LogInfo(engine::FormatText("CameraSize Target{0}", target));
    CustomCameraController::Instance()->mainCam->orthographicSize = glm::clamp(target, minMaxSize.x, minMaxSize.y);
}

void CanvasScalerMatch::OnObjectCreated() {
    SetScale();
    engine::Screen().changed.Add({this, &CanvasScalerMatch::SetScale});
}

void CanvasScalerMatch::SetScale() const {
    auto& scaler = Owner().Require<engine::CanvasScaler>();
    // An equal aspect counts as not wider and gives 0.
    scaler.SetMatch(AspectOf(engine::Screen().Size()) > AspectOf(scaler.ReferenceResolution()) ? 1 : 0);
}

}  // namespace torvane
