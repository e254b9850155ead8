/*
 * Checks a camera that is dragged, pinched and scrolled by simulated input, or flown to a target.
 * The tests feed input, tick so that it is seen, then compare the camera's centre and zoom. Drags
 * stay within the bounds, while a focus may pass them.
 */
#include "engine/motion/touch_camera.hpp"

#include "engine/platform/screen.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

class TouchCameraTest : public support::EngineTest {
protected:
    void Drag(Vec2 from, Vec2 to) {
        Input().Press(from);
        Tick();
        Input().Move(to);
        Tick(30);
        Input().Release(to);
        Tick(30);
    }

    // From 10 above the ground at 45 degrees, the camera first looks at the origin. The bounds are
    // x, z, width and depth, so x runs from -4 to 4 and z from -20 to 20.
    SceneObject& object = Spawn(R"(
        {name: camera, position: [0, 10, -10], rotation: [45, 0, 0], Camera: {orthographicSize: 10},
         TouchCamera: {bounds: [-4, -20, 8, 40], zoomRange: [5, 12]}, CameraFocus: {}})");
    TouchCamera& camera = object.Require<TouchCamera>();
};

TEST_F(TouchCameraTest, TheGroundFollowsTheFingerWithinTheBounds) {
    Drag({270, 480}, {300, 380});
    // The press was on the world's origin, so the origin must end under the finger.
    EXPECT_LT(glm::distance(Vec2(object.Require<Camera>().WorldToScreenPoint(Vec3(0))), Vec2(300, 380)), 0.1f);
    Drag({500, 480}, {0, 480});
    EXPECT_NEAR(camera.Center().x, 4, 1e-4f);

    camera.dragEnabled = false;
    Drag({0, 480}, {500, 480});
    EXPECT_NEAR(camera.Center().x, 4, 1e-4f);
}

TEST_F(TouchCameraTest, ZoomsByPinchAndWheelAndFliesToATarget) {
    Input().Press({250, 480}, 0);
    Tick();
    Input().Press({290, 480}, 1);
    Tick();
    Input().Move({300, 480}, 1);
    Tick();
    // The fingers go from 40 to 50 apart: 10 * 40 / 50 = 8.
    EXPECT_FLOAT_EQ(camera.Zoom(), 8);
    Input().Interrupt();
    Tick(2);
    Input().Scroll(-20);
    Tick();
    EXPECT_EQ(camera.Zoom(), 12);

    object.Require<CameraFocus>().FocusOn({9, 0, 3}, 6);
    TickFor(1);
    // x = 9 lies outside the bounds, which end at 4.
    EXPECT_LT(glm::distance(camera.Center(), Vec3(9, 0, 3)), 1e-4f);
    EXPECT_EQ(camera.Zoom(), 6);
}

TEST_F(TouchCameraTest, AFocusLandsAtTheAimAndAWiderViewComesBackWithinTheBounds) {
    auto& focus = Spawn(R"(
        {name: aimed, position: [0, 10, -10], rotation: [45, 0, 0], Camera: {orthographicSize: 10},
         TouchCamera: {bounds: [-4, -20, 8, 40], zoomRange: [5, 12]}, CameraFocus: {aim: 0.5}})")
                      .Require<CameraFocus>();
    const TouchCamera& aimed = focus.Owner().Require<TouchCamera>();
    const Vec3 pastTheEdge(0, 0, 30);
    focus.FocusOn(pastTheEdge, 5);
    TickFor(1);
    const Vec2 seen(focus.Owner().Require<Camera>().WorldToScreenPoint(pastTheEdge));
    // An aim of 0.5 is halfway from the middle to the top: 0.5 + 0.5 / 2 = 0.75 of the height.
    EXPECT_NEAR(seen.y, Screen().Height() * 0.75f, 0.5f);
    EXPECT_LT(glm::distance(focus.Focus(), pastTheEdge), 1e-3f);
    EXPECT_GT(aimed.Center().z, 20);

    // The target is the same, but widening the view from 5 to 10 brings the centre back to the
    // bound at z = 20.
    focus.FocusOn(focus.Focus(), 10);
    TickFor(1);
    EXPECT_EQ(aimed.Zoom(), 10);
    EXPECT_NEAR(aimed.Center().z, 20, 1e-4f);
}

}  // namespace
}  // namespace engine
