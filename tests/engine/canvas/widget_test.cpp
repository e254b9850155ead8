/*
 * Drives the widgets as a finger would and checks what they report and show. Tap, Drag and Press
 * feed the input, hit testing picks the object in front, and the widget's listeners or state tell
 * the result. The screen is 540 by 960 pixels with y pointing up, and one canvas unit is half a
 * pixel there, so distances in pixels are doubled when compared with authored sizes.
 */
#include "engine/canvas/button.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/dropdown.hpp"
#include "engine/canvas/hit_test.hpp"
#include "engine/canvas/scroll_view.hpp"
#include "engine/canvas/slider.hpp"
#include "engine/canvas/toggle.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/destruction.hpp"
#include "support/canvas_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

class Widgets : public support::CanvasTest {
protected:
    // Returns the button it was given, so that it can wrap Show. Every button counted this way
    // adds to the same clicks.
    SceneObject& Counted(SceneObject& button) {
        button.Require<Button>().onClick.Add([this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(Widgets, ACoveredButtonTakesNoTap) {
    const SceneObject& button = Counted(Show("{name: button, Button: {}}"));
    // Each cover is shown after the button and so lies in front of it, unless its canvas sorts it
    // behind. A disabled button still takes the tap; a plain text, a faded group's area, a scale
    // of 0 or the part cut off by a RectClip lets it through.
    const std::pair<const char*, int> covers[] = {
        {"{name: backdrop, Image: {blocksHits: true}}", 0},
        {"{name: other, Button: {interactable: false}}", 0},
        {"{name: label, Text: {text: Hello}}", 1},
        {"{name: bar, Image: {}, Slider: {}}", 1},
        {"{name: ghost, HitArea: {}, CanvasGroup: {blocksHits: false}}", 1},
        {"{name: behind, HitArea: {}, Canvas: {overrideSorting: true, sortOrder: -1}}", 1},
        {"{name: flat, scale: 0, HitArea: {}}", 1},
        {"{name: window, UiRect: {anchor: top}, RectClip: {}, children: [{name: big, UiRect: {size: 4000}, HitArea: "
         "{}}]}",
         1},
    };
    for (const auto& [authored, expected] : covers) {
        SceneObject& cover = Show(authored);
        Tap(button);
        // Reads the count and clears it for the next cover.
        EXPECT_EQ(std::exchange(clicks, 0), expected) << authored;
        // Must be gone at once, or it would cover the button in the next case too.
        DestroyImmediate(cover);
    }
}

TEST_F(Widgets, HitsFollowTheHierarchyAndTheScreen) {
    SceneObject& back = Show("{name: back, UiRect: {anchor: topRight}, HitArea: {}}");
    SceneObject& front = Show("{name: front, UiRect: {anchor: topRight}, HitArea: {}}");
    EXPECT_THAT(UiHitsAt({530, 950}), ElementsAre(&front, &back));
    back.SetAsLastSibling();
    Screen().SetSize({1080, 2520});
    Tick();
    // At a width of 1080 a unit is one pixel, so the areas start at 1080 - 100 = 980: 990 hits and
    // 970 misses. A scale that followed the height would make them 131 pixels wide and 970 would
    // hit.
    EXPECT_THAT(UiHitsAt({990, 2430}), ElementsAre(&back, &front));
    EXPECT_FALSE(IsOverUi({970, 2430}));
}

TEST_F(Widgets, APanelInTheSafeAreaKeepsClearOfTheNotchUntilItIsGone) {
    SceneObject& panel = Show(
        "{name: panel, UiRect: {anchor: stretch}, SafeArea: {}, children: [{name: close, UiRect: {anchor: topRight, "
        "size: 80}, Button: {}}]}");
    const SceneObject& close = Counted(panel.Child(0));
    const auto onScreen = [&] { return ScreenRectOf(panel.Require<UiRect>()); };
    const Rect whole{0, 0, 540, 960};
    const Rect clear{12, 30, 510, 870};
    EXPECT_EQ(onScreen(), whole);

    Screen().SetSafeArea(clear);
    Tick();
    EXPECT_EQ(onScreen(), clear);
    // The safe area ends at (522, 900), and half of the 80 units is 20 pixels.
    EXPECT_EQ(CenterOf(close), Vec2(502, 880));
    Tap({530, 950});
    EXPECT_EQ(std::exchange(clicks, 0), 0) << "the notch's corner";
    Tap(close);
    EXPECT_EQ(std::exchange(clicks, 0), 1);

    Screen().SetSafeArea(std::nullopt);
    Tick();
    EXPECT_EQ(onScreen(), whole);
    EXPECT_EQ(CenterOf(close), Vec2(520, 940));
}

TEST_F(Widgets, APressThatLeavesOrIsInterruptedIsNoClick) {
    const SceneObject& button = Counted(Show("{name: button, Button: {}}"));
    // Released away from the button, which may not count as a click; the total is checked at the
    // end.
    Drag(CenterOf(button), {10, 10});
    Input().Press(CenterOf(button));
    Tick();
    EXPECT_LT(button.Require<Button>().ShownScale(), 1);
    Input().Interrupt();
    TickFor(0.5f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.Require<Button>().ShownScale(), 1);
}

TEST_F(Widgets, AScrollViewTakesDragsFromItsButtonsGlidesAndSpringsBack) {
    SceneObject& view = Show(R"(
name: view
UiRect: {size: 800}
ScrollView: {content: content}
children: [{name: content, UiRect: {anchor: stretchTop, size: 5000}, Button: {}}])");
    Counted(view.Child(0));
    const auto& scroll = view.Require<ScrollView>();
    // Five pixels are still a tap, so the button inside the view gets its click.
    Drag({270, 480}, {270, 485});
    EXPECT_EQ(clicks, 1);

    Drag({270, 400}, {300, 600}, 60);
    TickFor(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scroll.Offset().x, 0);
    // 200 pixels are 400 units. The sideways 30 are ignored, and after this slower drag the
    // content stays where the finger left it.
    EXPECT_NEAR(scroll.Offset().y, 400, 0.5f);

    Drag({270, 400}, {270, 600});
    TickFor(3);
    // The finger accounts for 400 + 400; the rest is glide.
    EXPECT_GT(scroll.Offset().y, 1200);

    Input().Scroll(100);
    Drag({270, 600}, {270, 400}, 60);
    // The drag takes back only 400 units, so the wheel must have brought the content near its
    // start first. Pulled past it, the offset turns negative.
    EXPECT_LT(scroll.Offset().y, -50);
    TickFor(1);
    EXPECT_NEAR(scroll.Offset().y, 0, 0.5f);
}

TEST_F(Widgets, AGroupKeepsOneToggleOn) {
    const SceneObject& tabs = Show(R"(
name: tabs
ToggleGroup: {}
HorizontalLayout: {}
children:
  - {name: a, Toggle: {isOn: true}}
  - {name: b, Toggle: {whenOn: mark}, children: [{name: mark}]})");
    std::vector<std::string> heard;
    for (SceneObject* tab : tabs.Children()) {
        // The tab is captured by value because the loop variable ends before the handler runs.
        tab->Require<Toggle>().onValueChanged.Add(
            [&, tab](bool on) { heard.push_back(tab->Name() + (on ? "+" : "-")); });
    }
    EXPECT_FALSE(tabs.Find("b/mark")->ActiveSelf());
    Tap(tabs.Child(1));
    Tap(tabs.Child(1));
    // The old toggle goes off before the new one comes on, and a tap on the one that is on sends
    // nothing.
    EXPECT_THAT(heard, ElementsAre("a-", "b+"));
    EXPECT_TRUE(tabs.Find("b/mark")->ActiveSelf());
}

TEST_F(Widgets, ASliderFollowsTheFinger) {
    const SceneObject& slider = Show(R"(
name: slider
UiRect: {size: [400, 100]}
Slider: {maxValue: 8, fill: fill, handle: handle}
children: [{name: fill, UiRect: {anchor: stretch}}, {name: handle, UiRect: {}}])");
    Drag({200, 480}, {320, 100});
    // The slider covers x from 170 to 370, so (320 - 170) / 200 = 0.75 of 8. The finger may leave
    // it vertically.
    EXPECT_NEAR(slider.Require<Slider>().GetValue(), 6, 0.01f);
    EXPECT_NEAR(slider.Child(0).Require<UiRect>().Width(), 300, 0.1f);
    EXPECT_NEAR(CenterOf(slider.Child(1)).x, 320, 0.1f);
}

TEST_F(Widgets, ADropdownOpensPicksAndCloses) {
    const SceneObject& choice = Show(R"(
name: choice
Dropdown: {options: [Money, Metal], caption: caption, list: list, item: item}
children:
  - {name: caption, Text: {}}
  - name: list
    active: false
    UiRect: {position: [0, -100]}
    VerticalLayout: {}
    children: [{name: item, active: false, Button: {}, Text: {}}])");
    const SceneObject& list = *choice.Find("list");
    Tap(choice);
    // Counted from the end, as the authored item is a child of the list as well.
    Tap(list.Child(list.ChildCount() - 1));
    EXPECT_EQ(choice.Child(0).Require<Text>().GetText(), "Metal");
    Tap(choice);
    EXPECT_TRUE(list.ActiveSelf());
    Tap({5, 5});
    EXPECT_FALSE(list.ActiveSelf());
    // A tap elsewhere closes the list and leaves the choice alone.
    EXPECT_EQ(choice.Require<Dropdown>().GetValue(), 1);
}

}  // namespace
}  // namespace engine
