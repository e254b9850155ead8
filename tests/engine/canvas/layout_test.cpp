/*
 * Checks where rectangles end up when they are placed by anchors, moved in world space, or set out
 * by rows, columns, grids and size fitters. Objects are authored as text under one shared page.
 * Changes to a size or position can be read at once, while layout components need a Tick or
 * RebuildLayoutNow first.
 */
#include "engine/canvas/layout.hpp"

#include "engine/canvas/line_layout.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

class Layout : public support::EngineTest {
protected:
    /// [left, top, width, height], from the parent's top left corner.
    static Vec4 Frame(const SceneObject& object) {
        // Local positions have y pointing up, so the top is counted down from the parent's
        // Max().y. The object needs a parent with a UiRect, as ParentRect() is dereferenced.
        const auto& rect = object.Require<UiRect>();
        const Rect area = rect.ParentRect()->LocalRect();
        const Vec2 at = object.GetTransform().LocalPosition();
        return {at.x + rect.LocalRect().x - area.x, area.Max().y - at.y - rect.LocalRect().Max().y, rect.Size()};
    }

    SceneObject& page = Spawn("{name: page, UiRect: {size: [1000, 2000]}}");
};

TEST_F(Layout, AnchorsPlaceARectangleAndFollowTheParent) {
    // The frames are for a page of 1000 by 2000, then 500 by 1000. Margins run left, top, right,
    // bottom: 1000 - 10 - 30 = 960 wide. Anchors count from the bottom, so a maximum y of 0.25
    // puts the top at 2000 - 500 = 1500.
    const std::tuple<const char*, Vec4, Vec4> cases[] = {
        {"{}", {450, 950, 100, 100}, {200, 450, 100, 100}},
        {"{anchor: top, position: [0, -24], size: [200, 96]}", {400, 24, 200, 96}, {150, 24, 200, 96}},
        {"{pivot: 0.5, anchor: bottomRight}", {950, 1950, 100, 100}, {450, 950, 100, 100}},
        {"{anchor: stretch, margins: [10, 20, 30, 40]}", {10, 20, 960, 1940}, {10, 20, 460, 940}},
        {"{anchor: stretchBottom, margins: [24, 0], size: 200}", {24, 1800, 952, 200}, {24, 800, 452, 200}},
        {"{anchorMin: [0.5, 0], anchorMax: [1, 0.25]}", {500, 1500, 500, 500}, {250, 750, 250, 250}},
    };
    for (const auto& [authored, large, small] : cases) {
        // The previous case left the page small.
        page.Require<UiRect>().SetSize({1000, 2000});
        const SceneObject& child = Spawn(fmt::format("{{name: child, UiRect: {}}}", authored), &page);
        EXPECT_EQ(Frame(child), large) << authored;
        page.Require<UiRect>().SetSize({500, 1000});
        EXPECT_EQ(Frame(child), small) << authored;
    }
    EXPECT_THROW(Spawn("{name: child, UiRect: {anchor: middle}}"), ContentError);
    EXPECT_THROW(Spawn("{name: child, UiRect: {width: 3}}"), ContentError);
}

TEST_F(Layout, WorldAndAnchoredPositionsAgree) {
    SceneObject& badge = Spawn("{name: badge, UiRect: {anchor: topLeft}}", &page);
    auto& rect = badge.Require<UiRect>();
    badge.GetTransform().SetPosition({-400, 700, 0});
    // The page's top left corner is at (-500, 1000), so the offset is (-400 + 500, 700 - 1000).
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(100, -300));
    EXPECT_EQ(SceneObject::Instantiate(badge, &page).Require<UiRect>().AnchoredPosition(), Vec2(100, -300));

    page.Require<UiRect>().SetSize({800, 2000});
    // The offset is kept, not the place: the corner moves to x = -400 and takes the badge to -300.
    EXPECT_EQ(badge.GetTransform().Position(), Vec3(-300, 700, 0));

    SceneObject& box = Spawn("{name: box, UiRect: {size: 200}}", &page);
    badge.SetParent(&box, Keep::World);
    EXPECT_EQ(badge.GetTransform().Position(), Vec3(-300, 700, 0));
    // Measured from the box's top left corner at (-100, 100).
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-200, 600));
    badge.SetParent(&page, Keep::Local);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-200, 600));
}

TEST_F(Layout, ARowSharesItsRoomAndClosesGaps) {
    SceneObject& row = Spawn(R"(
name: row
UiRect: {size: [620, 100]}
HorizontalLayout: {padding: 10, spacing: 20, align: left, controlWidth: true}
children:
  - {name: a, UiRect: {size: 40}, LayoutElement: {preferred: 100}}
  - {name: b, UiRect: {size: 80}, LayoutElement: {flexible: 1}}
  - {name: c, UiRect: {size: 80}, LayoutElement: {flexible: 3, min: 60}}
  - {name: free, UiRect: {}, LayoutElement: {ignoreLayout: true}})",
                             &page);
    Tick();
    // Padding and two gaps leave 560 of the 620. The preferred 100 and the minimum 60 come off
    // first, and the other 400 are split 1 to 3, so b gets 100 and c 60 + 300.
    EXPECT_EQ(Frame(row.Child(0)), Vec4(10, 30, 100, 40));
    EXPECT_EQ(Frame(row.Child(1)), Vec4(130, 10, 100, 80));
    EXPECT_EQ(Frame(row.Child(2)), Vec4(250, 10, 360, 80));
    EXPECT_EQ(Frame(row.Child(3)), Vec4(260, 0, 100, 100));

    row.Child(1).SetActive(false);
    Tick();
    EXPECT_EQ(Frame(row.Child(2)), Vec4(130, 10, 480, 80));

    row.Require<HorizontalLayout>().SetEnabled(false);
    row.Child(0).SetAsLastSibling();
    Tick();
    // Found by name, since its index has changed. A disabled layout leaves it where it was.
    EXPECT_EQ(Frame(*row.Find("a")).x, 10);
}

TEST_F(Layout, NestedFittersSettleInOnePass) {
    SceneObject& column = Spawn(R"(
name: column
UiRect: {anchor: top, size: [340, 0]}
VerticalLayout: {spacing: 10}
SizeFitter: {height: true}
children:
  - name: grid
    UiRect: {size: [340, 0]}
    GridLayout: {cellSize: [100, 50], spacing: 20}
    SizeFitter: {height: true}
    children: [{name: a, UiRect: {}}, {name: b, UiRect: {}}, {name: c, UiRect: {}}]
  - {name: footer, UiRect: {size: 30}})",
                                &page);
    RebuildLayoutNow(page);
    // Three cells and two gaps fill the 340 exactly, so there is one row: 50 + 10 + 30 high.
    EXPECT_EQ(Frame(column).w, 90);

    const SceneObject& fourth = SceneObject::Instantiate(*column.Find("grid/a"), column.Find("grid"));
    Tick();
    // The fourth cell opens a second row at 50 + 20. The grid must reach its 120 before the column
    // can add up 120 + 10 + 30.
    EXPECT_EQ(Frame(fourth), Vec4(0, 70, 100, 50));
    EXPECT_EQ(Frame(*column.Find("footer")).y, 130);
    EXPECT_EQ(Frame(column).w, 160);
}

}  // namespace
}  // namespace engine
