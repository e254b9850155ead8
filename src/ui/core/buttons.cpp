#include "ui/core/buttons.hpp"

#include "engine/canvas/hit_test.hpp"
#include "ui/world/custom_camera_controller.hpp"

namespace torvane {
namespace {

using engine::PointerEvent;
using engine::SceneObject;

const engine::RegisterComponents<MyButton, MyButtonDrag, RaycastButton, Empty4Raycast> registration;

void LetDragMoveMap(bool allowed) {
    const auto cameras = CustomCameraController::Instance();
    if (cameras && cameras->touchCamera) cameras->touchCamera->dragFromUi = allowed;
}

engine::Button* ButtonOn(const SceneObject* object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void MyButton::Describe(engine::Fields<MyButton>& fields) {
    fields.Inherit<Button>().Add("scaleAnim", &MyButton::scaleAnim);
    fields.Add("clickDownScale", &MyButton::clickDownScale).Add("normalScale", &MyButton::normalScale);
}

void MyButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (scaleAnim) GetTransform().SetLocalScale(clickDownScale);
}

void MyButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (scaleAnim) GetTransform().SetLocalScale(normalScale);
}

void MyButtonDrag::OnPointerDown(const PointerEvent& event) {
    isDrag = false;
    LetDragMoveMap(true);
    if (engine::Button* button = ButtonOn(Owner().Parent())) button->OnPointerDown(event);
}

void MyButtonDrag::OnPointerUp(const PointerEvent& event) {
    // Also after a drag that ends elsewhere, or every later drag on a screen would move the map behind it.
    LetDragMoveMap(false);
    if (engine::Button* button = ButtonOn(Owner().Parent())) button->OnPointerUp(event);
}

void MyButtonDrag::OnPointerClick(const PointerEvent& event) {
    engine::Button* button = ButtonOn(Owner().Parent());
    if (!std::exchange(isDrag, false) && button) button->OnPointerClick(event);
}

void RaycastButton::OnPointerClick(const PointerEvent& event) {
    const SceneObject* self = event.hit ? event.hit.Get() : event.dragTarget.Get();
    for (SceneObject* hit : engine::UiHitsAt(event.position)) {
        if (hit == self) continue;
        const SceneObject* pressable = engine::FindHandler<engine::PressHandler>(hit);
        if (engine::Button* button = ButtonOn(pressable); button && pressable != self) button->OnPointerClick(event);
        return;
    }
}

}  // namespace torvane
