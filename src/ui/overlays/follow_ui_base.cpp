#include "ui/overlays/follow_ui_base.hpp"

#include "ui/world/custom_camera_controller.hpp"

namespace torvane {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr Vec3 ParkingPosition{10000};

}  // namespace

void FollowUIBase::Describe(engine::Fields<FollowUIBase>& fields) {
    fields.Add("camera", &FollowUIBase::camera).Add("offset", &FollowUIBase::offset);
    fields.Add("baseScale", &FollowUIBase::baseScale);
}

void FollowUIBase::OnStart() {
    if (!camera) camera = CustomCameraController::Instance()->mainCam;
    if (const auto* child = Owner().Find("Offset"); child && !offset) offset = child->GetComponent<engine::UiRect>();
    if (offset) baseOffset = offset->AnchoredPosition();
    SetScale();
}

void FollowUIBase::Follow(engine::SceneObject& target) {
    followObject = target;
    isInit = true;
}

void FollowUIBase::Recycle() {
    followObject = nullptr;
    isInit = false;
}

void FollowUIBase::OnLateUpdate() {
    if (!isInit) return;
    if (!followObject) return Recycle();
    engine::Transform& transform = GetTransform();
    if (!enable) return transform.SetPosition(ParkingPosition);

    const Vec2 onScreen = camera->WorldToScreenPoint(followObject->GetTransform().Position());
    transform.SetPosition(CustomCameraController::Instance()->uiCam->ScreenToWorldPoint({onScreen, 0}));
    // That point lies in the camera's own plane, in front of the canvas.
    transform.SetLocalPosition({Vec2(transform.LocalPosition()), 0});
    SetScale();
    UpdateRefresh();
}

void FollowUIBase::SetScale() {
    if (offset && camera->orthographicSize != scale) offset->GetTransform().SetLocalScale(Vec3(PlaceOffset()));
}

float FollowUIBase::PlaceOffset() {
    scale = camera->orthographicSize;
    offset->SetAnchoredPosition(baseOffset * baseScale / scale);
    return baseScale / scale;
}

void FollowUIBase::ForgetScale() {
    if (std::exchange(scale, -1.0f) == -1) return;
    offset->SetAnchoredPosition(baseOffset);
    offset->GetTransform().SetLocalScale(Vec3(1));
}

}  // namespace torvane
