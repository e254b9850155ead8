/*
 * Opens a real window on a private X server and works it from outside with xdotool and signals, as
 * a user or the system would. Such input arrives with a delay, so the tests wait for a condition
 * before they go on. A second fixture has no display at all and checks that drawing offscreen
 * still works.
 */
#include "engine/platform/window.hpp"

#include <csignal>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/graphics/device.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/application.hpp"
#include "support/environment/virtual_display.hpp"
#include "support/graphics_test.hpp"

namespace engine {
namespace {

/// An X server of the test's own, which is the display while it lives.
struct OwnDisplay {
    // The member is built before this body runs, so the server has its name by now. On the way out
    // the variable is cleared while the server still exists.
    OwnDisplay() { setenv("DISPLAY", server.Name().c_str(), true); }
    ~OwnDisplay() { unsetenv("DISPLAY"); }

    support::VirtualDisplay server;
};

struct NoDisplay {
    // As the first base of the fixtures this runs before OwnDisplay sets its own DISPLAY, which
    // would otherwise be wiped again.
    NoDisplay() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    }
};

/// The display is a base so that it outlives the engine.
class Windows : NoDisplay, OwnDisplay, public support::GraphicsTest {
protected:
    static void Do(std::string_view action) {
        // The window is found by its title, so a test must open it as "Trial" first; %1 in an
        // action is the first match. A failed ASSERT leaves only this function, not the test that
        // called it.
        ASSERT_EQ(std::system(fmt::format("xdotool search --name Trial {}", action).c_str()), 0);
    }
};

class WithoutADisplay : NoDisplay, public support::EngineTest {};

TEST_F(Windows, ShowThePictureFollowTheUserAndQuitOnASignal) {
    Place("[box 2 red glow mid]", {0, 2, 0});
    UseRenderer("smoothEdges: true");
    OpenDisplay({.title = "Trial"});
    Do("windowsize %1 200 400 windowfocus %1");
    ASSERT_TRUE(WaitUntil([] { return Screen().Size() == Vec2i(200, 400); }));
    Tick();

    DrawCameras(nullptr);
    const RenderTexture copy(Screen().Size(), 0);
    // Pixels are read from a texture, so what was drawn to the null target is copied into one
    // first.
    Device().CopyColor(nullptr, &copy);
    EXPECT_EQ(At(copy.ReadPixels(), {0, 2, 0}), Red);

    Do("mousemove --window %1 50 100 mousedown 1");
    ASSERT_TRUE(WaitUntil([] { return !Input().Pointers().empty(); }));
    // xdotool counts y from the top and the engine from the bottom: 100 down in a window 400 high
    // is 300 up.
    EXPECT_LT(glm::distance(Input().Pointers()[0].position, Vec2(50, 300)), 1);
    // Button 4 is how X reports a wheel notch upwards.
    ASSERT_EQ(std::system("xdotool mouseup 1 click 4"), 0);
    EXPECT_TRUE(WaitUntil([] { return Input().Wheel() > 0; }));
    ASSERT_EQ(std::system("xdotool key Escape"), 0);
    EXPECT_TRUE(WaitUntil([] { return Input().WasKeyReleased(Key::Escape); }));

    std::raise(SIGTERM);
    EXPECT_TRUE(WaitUntil([] { return App().HasQuit(); }));
}

TEST_F(Windows, AHiddenWindowStillNoticesBeingShownAgainAndClosed) {
    OpenDisplay({.title = "Trial"});
    ASSERT_TRUE(WaitUntil([] { return MainWindow().IsShown(); }));
    Do("windowunmap --sync %1");
    ASSERT_TRUE(WaitUntil([] { return !MainWindow().IsShown(); }));
    Do("windowmap --sync %1");
    EXPECT_TRUE(WaitUntil([] { return MainWindow().IsShown(); }));

    Do("windowunmap --sync %1");
    ASSERT_TRUE(WaitUntil([] { return !MainWindow().IsShown(); }));
    // The signal must be noticed while the window is still hidden.
    std::raise(SIGTERM);
    EXPECT_TRUE(WaitUntil([] { return App().HasQuit(); }));
}

TEST_F(WithoutADisplay, OpeningTheWindowFailsButDrawingOffscreenWorks) {
    EXPECT_THROW(OpenDisplay({}), DisplayError);
    EXPECT_EQ(CaptureScreen().Size(), Screen().Size());
}

}  // namespace
}  // namespace engine
