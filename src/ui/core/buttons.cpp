/*
 * Pointer handling for buttons and for areas that lie over them. Areas on a button pass its
 * presses and clicks to the button of their parent, while a drag goes to the map camera through a
 * flag that is raised on press and lowered on release. Without a parent button nothing is passed
 * on.
 */
#include "ui/core/buttons.hpp"

#include "engine/canvas/hit_test.hpp"
#include "ui/world/custom_camera_controller.hpp"

namespace torvane {
namespace {

using engine::PointerEvent;
using engine::SceneObject;

const engine::RegisterComponents<MyButton, MyButtonDrag, DragAreaPress, RaycastButton, Empty4Raycast> registration;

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
    // Sets the scale outright rather than multiplying it, so after a press the button rests at
    // `normalScale`, whatever its layout had.
    if (scaleAnim) GetTransform().SetLocalScale(clickDownScale);
}

void MyButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (scaleAnim) GetTransform().SetLocalScale(normalScale);
}

void MyButtonDrag::OnPointerDown(const PointerEvent&) {
    // A drag that ended elsewhere brought no click to clear it.
    isDrag = false;
    LetDragMoveMap(true);
}

void MyButtonDrag::OnPointerUp(const PointerEvent&) {
    // Also after a drag that ends elsewhere, which is no click, or every later drag on a screen would move the map
    // behind it.
    LetDragMoveMap(false);
}

void MyButtonDrag::OnPointerClick(const PointerEvent& event) {
    LetDragMoveMap(false);
    engine::Button* button = ButtonOn(Owner().Parent());
    // `isDrag` is set when a drag begins, so a click that ends one on the same area doesn't press
    // the button.
    if (!isDrag && button) button->OnPointerClick(event);
    isDrag = false;
}

void DragAreaPress::OnPointerDown(const PointerEvent& event) {
    engine::Button* button = ButtonOn(Owner().Parent());
    if (!button) return;
    held = true;
    button->OnPointerDown(event);
}

void DragAreaPress::Let(const PointerEvent& event) {
    engine::Button* button = ButtonOn(Owner().Parent());
    // Clears `held` first, so a drag followed by the finger lifting releases the button only once.
    if (std::exchange(held, false) && button) button->OnPointerUp(event);
}

void RaycastButton::OnPointerClick(const PointerEvent& event) {
    const SceneObject* self = event.hit ? event.hit.Get() : event.dragTarget.Get();
    for (SceneObject* hit : engine::UiHitsAt(event.position)) {
        // The first hit other than this object decides: if it leads to no button, the tap ends
        // there and doesn't reach buttons further down. A hit whose press handler is this object
        // itself, such as a child's, is dropped too, or the tap would come back here.
        if (hit == self) continue;
        const SceneObject* pressable = engine::FindHandler<engine::PressHandler>(hit);
        if (engine::Button* button = ButtonOn(pressable); button && pressable != self) button->OnPointerClick(event);
        return;
    }
}

}  // namespace torvane
