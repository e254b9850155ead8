/*
 * Checks a scrolling list that keeps item objects only for the part in view and refills them as it
 * moves. Open builds the list from a text description and fills it with numbers, and NumberAt
 * reads the number displayed at a screen point, so layout is judged by what can be seen. Changes
 * to the data are looked at after a Tick.
 */
#include "base/ui/scroll_adaptor_base.hpp"
#include "engine/canvas/canvas.hpp"
#include "support/canvas_test.hpp"

namespace ORVIK {
namespace {

using engine::Vec2;

struct Number : ScrollItemDataBase {
    explicit Number(int value) : value(value) {}
    int value;
};

// Shows -1 once recycled, the same answer that NumberAt gives for an empty place. The cast in
// Refresh is unchecked, so these lists may hold nothing but Number data.
struct NumberItem : ScrollListItem {
    void Refresh() override { shown = static_cast<const Number&>(*Data()).value; }
    void OnRecycled() override { shown = -1; }
    int shown = -1;
};

struct NumberList : ScrollAdaptorBase {
    using ScrollAdaptorBase::Insert;
    using ScrollAdaptorBase::RemoveScrollItemData;

    // Replaces all data with 0 to count - 1, so a number is also the index of its item.
    void Fill(int count) {
        std::vector<ScrollItemData> numbers;
        for (int i = 0; i < count; ++i) numbers.push_back(std::make_shared<Number>(i));
        ResetListData(numbers);
    }
};

const engine::RegisterComponents<NumberItem, NumberList> registration;

class ScrollAdaptor : public support::CanvasTest {
protected:
    /// It fills the screen with items of 100 by 50 pixels, and gets its data before it has started.
    NumberList& Open(std::string_view fields, int count) {
        // Doubled braces come out of fmt as single ones; the lone pair takes the extra fields of
        // the list.
        list = Spawn(fmt::format(R"(
name: list
UiRect: {{anchor: stretch}}
ScrollView: {{content: content}}
NumberList: {{itemTemplate: item, {}}}
children: [{{name: content, UiRect: {{}}}}, {{name: item, UiRect: {{size: [200, 100]}}, NumberItem: {{}}}}])",
                                 fields),
                     canvas.Get())
                   .Require<NumberList>();
        // This request must not win over the fresh data: after Fill and the first Tick, number 0
        // is at the top of the screen.
        list->MarkDirty(engine::Alignment::Bottom);
        list->Fill(count);
        Tick();
        return *list;
    }

    /// -1 where there is no item.
    int NumberAt(Vec2 point) const {
        for (const NumberItem* item : list->Owner().GetComponentsInChildren<NumberItem>()) {
            if (ScreenRectOf(item->GetRect()).Contains(point)) return item->shown;
        }
        return -1;
    }

    engine::Ref<NumberList> list;
};

TEST_F(ScrollAdaptor, ADraggedListOfTenThousandHoldsOneScreenful) {
    Open("scrollDir: Vertical", 10000);
    EXPECT_EQ(NumberAt({50, 930}), 0);
    // Five drags of 550 pixels scroll by 2750. An item takes 55 pixels with its gap, so 2750 / 55
    // = 50 is at the top, and 910 pixels below the top edge it is (2750 + 910) / 55 = 66.5, hence
    // item 66.
    for (int i = 0; i < 5; ++i) Drag({50, 200}, {50, 750}, 60);
    EXPECT_EQ(NumberAt({50, 930}), 50);
    EXPECT_EQ(NumberAt({50, 50}), 66);

    // Far beyond the end; the list stops at its last item.
    list->Owner().Require<engine::ScrollView>().SetOffset({0, 1e9f});
    Tick();
    EXPECT_EQ(NumberAt({50, 30}), 9999);
    EXPECT_LE(list->Owner().Find("content")->ChildCount(), 20);

    list->Fill(3);
    Tick();
    EXPECT_EQ(NumberAt({50, 930}), 0);
    // Three items take 165 pixels from the top and this point lies 200 below it. The far offset
    // from before must not survive the shorter data.
    EXPECT_EQ(NumberAt({50, 760}), -1);
}

TEST_F(ScrollAdaptor, EachDirectionPlacesItsItems) {
    // The numbers expected to the right of item 0 and below it. A free grid fits five columns of
    // 105 pixels into a width of 540, so 5 is below; with a fixed row count items run down first,
    // so with three rows 3 is to the right.
    const std::tuple<const char*, int, int> rightAndBelow[] = {
        {"scrollDir: Horizontal", 1, -1},
        {"scrollDir: Vertical", -1, 1},
        {"scrollDir: Grid", 1, 5},
        {"scrollDir: Grid, constraint: FixedColumnCount", 1, 2},
        {"scrollDir: Grid, constraint: FixedRowCount, constraintCount: 3", 3, 1},
    };
    for (const auto& [fields, right, below] : rightAndBelow) {
        Open(fields, 30);
        EXPECT_EQ(NumberAt({160, 930}), right) << fields;
        EXPECT_EQ(NumberAt({50, 875}), below) << fields;
    }
}

TEST_F(ScrollAdaptor, ChangesShowAtTheNextUpdate) {
    // The data goes from 0, 1 to 7, 0, 1, and the next line takes out the 0. The two that are left
    // sit at the lower edge, as BottomLeft asks.
    Open("scrollDir: Vertical", 2).Insert(0, std::make_shared<Number>(7));
    list->RemoveScrollItemData(list->GetDatasCopy()[1]);
    list->MarkDirty(engine::Alignment::BottomLeft);
    Tick();
    EXPECT_EQ(NumberAt({50, 85}), 7);
    EXPECT_EQ(NumberAt({50, 30}), 1);
    EXPECT_THROW(list->RemoveScrollItemData(2), std::out_of_range);

    Show("{name: stray, NumberList: {}}");
    EXPECT_TRUE(log.Contains("same object as the scroll view"));
}

}  // namespace
}  // namespace ORVIK
