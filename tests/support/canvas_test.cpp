/*
 * Turns taps and drags in screen pixels into presses, moves and releases, and runs frames after
 * them so that the interface can react before a test looks.
 */
#include "support/canvas_test.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/platform/input.hpp"
#include "engine/resources/resources.hpp"
#include "support/project_folders.hpp"

namespace support {

using engine::Input;
using engine::Vec2;

CanvasTest::CanvasTest() {
    // The base constructor pointed this at a temporary folder, so it is replaced before the
    // built-in store is opened.
    engine::AppFolders().readOnly = BuildFolder() / "data";
    engine::Resources().OpenBuiltIn();
    canvas = Spawn("{name: camera, Camera: {}, children: [{name: canvas, Canvas: {}, CanvasScaler: {}}]}").Child(0);
}

engine::SceneObject& CanvasTest::Show(std::string_view yaml) {
    engine::SceneObject& object = Spawn(yaml, canvas.Get());
    Tick();
    return object;
}

void CanvasTest::Tap(Vec2 point) {
    Input().Press(point);
    Input().Release(point);
    Tick(2);
}

void CanvasTest::Drag(Vec2 from, Vec2 to, int restingFrames) {
    constexpr int Steps = 10;
    Input().Press(from);
    Tick();
    // The last step lands on `to` itself: from x 0 to 100 the moves go to 10, 20 and so on.
    for (int step = 1; step <= Steps; ++step) {
        Input().Move(engine::Lerp(from, to, static_cast<float>(step) / Steps));
        Tick();
    }
    Tick(restingFrames);
    Input().Release(to);
    Tick();
}

Vec2 CanvasTest::CenterOf(const engine::SceneObject& object) {
    return ScreenRectOf(object.Require<engine::UiRect>()).Center();
}

}  // namespace support
