#pragma once

#include "engine/canvas/button.hpp"
#include "engine/canvas/graphic.hpp"

namespace torvane {

/// A button that swells while it is held.
class MyButton final : public engine::Button {
public:
    static void Describe(engine::Fields<MyButton>& fields);

    MyButton() { SetPressScale(1); }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    bool scaleAnim = true;
    engine::Vec3 clickDownScale{1.05f};
    engine::Vec3 normalScale{1};
};

/// An area on a button, and a child of it, over which a drag moves the map while a tap still presses the button.
class MyButtonDrag final : public engine::Component,
                           public engine::PressHandler,
                           public engine::ClickHandler,
                           public engine::DragHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent&) override { isDrag = true; }
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    bool isDrag = false;
};

/// Beside a `MyButtonDrag`, which keeps presses to itself: shows the press on the button of its parent until the
/// finger lifts or starts to drag, so a badge still answers a tap.
class DragAreaPress final : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override { Let(event); }
    void OnBeginDrag(const engine::PointerEvent& event) override { Let(event); }

private:
    void Let(const engine::PointerEvent& event);

    bool held = false;
};

/// Hands a tap on to the button that lies underneath it, if there is one.
class RaycastButton final : public engine::Component, public engine::ClickHandler {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;
};

/// Takes hits and draws nothing.
class Empty4Raycast final : public engine::HitArea {};

}  // namespace torvane
