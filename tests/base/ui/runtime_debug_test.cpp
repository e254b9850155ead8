/*
 * Taps places on the screen to check that a hidden command flips between on and off each time its
 * areas are tapped in the given order.
 */
#include "base/ui/runtime_debug.hpp"

#include "support/canvas_test.hpp"

namespace ORVIK {
namespace {

using engine::Vec2;
using HiddenSwitch = support::CanvasTest;

TEST_F(HiddenSwitch, NeedsItsAreasInOrder) {
    std::vector<bool> states;
    RuntimeDebug::CreateRuntimeCommand("Cheats",
                                       {RuntimeDebug::CommandPosEnum::LeftTop, RuntimeDebug::CommandPosEnum::RightTop},
                                       [&](bool on) { states.push_back(on); });
    const Vec2 left(50, 925);
    const Vec2 right(500, 950);
    // The tap in the middle breaks the sequence, so the right area no longer completes it.
    for (const Vec2& tap : {left, Vec2(270, 480), right}) Tap(tap);
    EXPECT_TRUE(states.empty());
    EXPECT_FALSE(log.Contains("failed: "));
    // The doubled left tap still counts as a beginning: left and right switch on, the next pair
    // switches off.
    for (const Vec2& tap : {left, left, right, left, right}) Tap(tap);
    EXPECT_THAT(states, testing::ElementsAre(true, false));
    EXPECT_TRUE(log.Contains("Succeed: Cheatsenabled True"));
}

}  // namespace
}  // namespace ORVIK
