/*
 * Drives two pointer helpers with simulated taps and drags: a graphic that settles at a screen
 * edge when dropped, and a listener that relays the pointer events of its object. Callbacks append
 * words to a string, so one comparison covers both which events came and in what order.
 */
#include "base/ui/event_trigger_listener.hpp"
#include "base/ui/floating_graphic.hpp"
#include "support/canvas_test.hpp"

namespace ORVIK::MODULE {
namespace {

using engine::Vec2;
using PointerHelpers = support::CanvasTest;

TEST_F(PointerHelpers, AFloatingGraphicGoesToTheNearestEdge) {
    auto& floating =
        Show("{name: ball, Image: {}, FloatingGraphic: {offset: [0, -20, 0, 0]}}").Require<FloatingGraphic>();
    std::string edges;
    floating.OnAdhereLeft.Add([&] { edges += "left "; });
    floating.OnAdhereUp.Add([&] { edges += "up "; });
    Tick();
    // Drops are in pixels and rests in canvas units from the centre, two to a pixel. The drop at y
    // 900 is (900 - 480) * 2 = 840 up, and the graphic moves on to the top at 960 with the offset
    // of -20, hence 940.
    const std::pair<Vec2, Vec2> dropsAndRests[] = {{{220, 630}, {-540, 300}}, {{320, 900}, {100, 940}}};
    for (const auto& [drop, rest] : dropsAndRests) {
        Drag(CenterOf(floating.Owner()) + Vec2(1, 0), drop + Vec2(1, 0));
        Tick();
        EXPECT_LT(glm::distance(floating.GetRect().AnchoredPosition(), rest), 0.1f);
    }
    EXPECT_EQ(edges, "left left up ");
}

TEST_F(PointerHelpers, TheListenerRelaysEveryPointerCallback) {
    engine::SceneObject& pad = Show("{name: pad, Image: {}}");
    auto& listener = EventTriggerListener::Get(pad);
    std::string heard;
    const auto note = [&](const char* word) { return [&heard, word] { heard += word; }; };
    listener.SetCommonClick(note("old "), note("old "));
    // Get returns the listener that the pad already has, and the new pair replaces the first, so
    // "old " is never heard.
    EventTriggerListener::Get(pad).SetCommonClick(note("down "), note("up "));
    listener.OnEnter.Add(note("enter "));
    listener.OnExit.Add(note("exit "));
    listener.OnBeginDragging.Add(note("begin "));
    listener.OnEndDragging.Add(note("end "));
    listener.OnEngineClick.Add(note("click "));

    Tap(pad);
    EXPECT_EQ(std::exchange(heard, ""), "enter down up click exit ");
    Drag(CenterOf(pad), CenterOf(pad) + Vec2(150, 0));
    // The drag ends 150 pixels away, off the pad, so exit comes before up and there is no click.
    EXPECT_EQ(std::exchange(heard, ""), "enter down begin exit up end ");
    EventTriggerListener::Remove(pad);
    Tick();
    Tap(pad);
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace ORVIK::MODULE
