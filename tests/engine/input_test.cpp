/*
 * Checks that input is queued and handed out over ticks, so that short events are not lost between
 * frames, and that an interruption ends whatever is down.
 */
#include "engine/platform/input.hpp"

#include "support/engine_test.hpp"

namespace engine {
namespace {

using Inputs = support::EngineTest;

TEST_F(Inputs, ATapWithinOneFrameIsSeenPressedAndThenReleased) {
    Input().Press({1, 1});
    Input().Move({4, 5});
    Input().Release({5, 5});
    Input().PressKey(Key::Escape);
    Input().ReleaseKey(Key::Escape);
    Tick();
    ASSERT_EQ(Input().Pointers().size(), 1);
    EXPECT_EQ(Input().Pointers()[0].phase, PointerPhase::Began);
    // The release waits for a tick of its own. The move is folded into it, so the delta runs from
    // (1, 1) to (5, 5).
    Tick();
    EXPECT_EQ(Input().Pointers()[0].phase, PointerPhase::Ended);
    EXPECT_EQ(Input().Pointers()[0].delta, Vec2(4, 4));
    // The key went down after the release, so it keeps its place behind it.
    EXPECT_TRUE(Input().WasKeyPressed(Key::Escape));
    Tick();
    EXPECT_TRUE(Input().Pointers().empty());
    EXPECT_TRUE(Input().WasKeyReleased(Key::Escape));
    Tick();
    EXPECT_FALSE(Input().WasKeyReleased(Key::Escape));
}

TEST_F(Inputs, ASecondFingerNeedsMultiTouchAndAnInterruptionCancelsAll) {
    Input().SetMultiTouchEnabled(false);
    Input().Press({1, 1}, 1);
    Input().Press({2, 2}, 2);
    Tick();
    EXPECT_EQ(Input().Pointers().size(), 1);

    Input().SetMultiTouchEnabled(true);
    Input().Press({3, 3}, 3);
    Input().PressKey(Key::Escape);
    Tick();
    Input().Interrupt();
    Tick();
    // Fingers 1 and 3; the second was refused and does not come back when multi-touch is enabled.
    ASSERT_EQ(Input().Pointers().size(), 2);
    for (const Pointer& pointer : Input().Pointers()) EXPECT_EQ(pointer.phase, PointerPhase::Cancelled);
    // An interrupted key is let go without counting as released.
    EXPECT_FALSE(Input().IsKeyHeld(Key::Escape) || Input().WasKeyReleased(Key::Escape));
}

}  // namespace
}  // namespace engine
