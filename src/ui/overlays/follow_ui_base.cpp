/*
 * Keeps a widget over a world object by projecting the object's position through the world camera
 * onto the screen, and from there through the UI camera. Follow starts this and Recycle ends it.
 * The content is resized only when the zoom changes.
 */
#include "ui/overlays/follow_ui_base.hpp"

#include "ui/world/custom_camera_controller.hpp"

namespace torvane {
namespace {

using engine::Vec2;
using engine::Vec3;

}  // namespace

void FollowUIBase::Describe(engine::Fields<FollowUIBase>& fields) {
    fields.Add("Camera", &FollowUIBase::Camera).Add("Offset", &FollowUIBase::Offset);
    fields.Add("baseScale", &FollowUIBase::baseScale);
}

void FollowUIBase::OnStart() {
    if (!Camera) Camera = CustomCameraController::Instance()->mainCam;
    if (const auto* child = Owner().Find("Offset"); child && !Offset) Offset = child->GetComponent<engine::UiRect>();
    // Must come before SetScale, which overwrites the position read here.
    if (Offset) BaseOffset = Vec3(Offset->AnchoredPosition(), 0);
    SetScale();
}

void FollowUIBase::Follow(engine::SceneObject& target) {
    MFollowObject = target;
    isInit = true;
}

void FollowUIBase::Recycle() {
    MFollowObject = nullptr;
    isInit = false;
}

void FollowUIBase::OnLateUpdate() {
    if (!isInit) return;
    // Recycle is virtual, so a derived widget does its own cleaning up here too.
    if (!MFollowObject) return Recycle();
    engine::Transform& transform = GetTransform();
    if (!Enable) return transform.SetPosition(_enablePos);

    const Vec2 onScreen = Camera->WorldToScreenPoint(MFollowObject->GetTransform().Position());
    _tempPos = CustomCameraController::Instance()->uiCam->ScreenToWorldPoint({onScreen, 0});
    transform.SetPosition(_tempPos);
    SetScale();
    UpdateRefresh();
}

void FollowUIBase::SetScale() {
    if (Offset && Camera->orthographicSize != Scale) Offset->GetTransform().SetLocalScale(Vec3(PlaceOffset()));
}

float FollowUIBase::PlaceOffset() {
    Scale = Camera->orthographicSize;
    // At a camera size of 14 the factor is 28 / 14 = 2, so the content sits twice as far out and
    // is drawn twice as large.
    Offset->SetAnchoredPosition(Vec2(BaseOffset) * baseScale / Scale);
    return baseScale / Scale;
}

void FollowUIBase::ForgetScale() {
    // At -1 no zoom is recorded, so there is nothing to undo.
    if (std::exchange(Scale, -1.0f) == -1) return;
    Offset->SetAnchoredPosition(Vec2(BaseOffset));
    Offset->GetTransform().SetLocalScale(Vec3(1));
}

}  // namespace torvane
