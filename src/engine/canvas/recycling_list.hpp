#pragma once

#include <map>

#include "engine/canvas/grid_layout.hpp"
#include "engine/canvas/scroll_view.hpp"
#include "engine/core/listeners.hpp"

namespace engine {

/// Fills a scroll view with any number of entries of one size, while only those in view have an object. An object that
/// scrolls out is used again for an entry that scrolls in. Its owner calls `Update` in every frame.
class RecyclingList {
public:
    /// A row is a grid of one fixed row, and a column one of one fixed column. With fixed rows the entries go column by
    /// column and the list grows to the right; otherwise they go row by row and it grows downward.
    struct Arrangement {
        Margins padding;
        Vec2 gap{0};
        GridConstraint constraint = GridConstraint::Flexible;
        int constraintCount = 1;
        /// Where the entries sit when they don't fill the view.
        Alignment alignment = Alignment::TopLeft;
    };

    /// A template that is part of a scene is switched off.
    RecyclingList(ScrollView& view, SceneObject& itemTemplate, const Arrangement& arrangement);

    /// The entries have changed: at the next update the content is sized again and the items in view are shown anew.
    void Refresh(int entryCount);
    /// The same, from the start of the list.
    void Reset(int entryCount);
    void SetAlignment(Alignment value) { arrangement.alignment = value; }
    void Update();

    /// By the index of their entries.
    const std::map<int, Ref<SceneObject>>& ShownItems() const { return shown; }

    /// With the entry's index, and whether a refresh is the cause.
    Listeners<Ref<SceneObject>, int, bool> itemShown;
    Listeners<Ref<SceneObject>> itemRecycled;
    Listeners<> contentRebuilt;
    Listeners<> refreshed;

private:
    Axis GrowthAxis() const { return arrangement.constraint == GridConstraint::FixedRowCount ? AxisX : AxisY; }
    void RebuildContent();
    /// The first index, and the one after the last.
    std::pair<int, int> EntriesInView() const;
    void RecycleOutside(int first, int end);
    void Show(int index, bool isRefresh);

    Ref<ScrollView> view;
    Ref<SceneObject> itemTemplate;
    Arrangement arrangement;
    Vec2 cellSize;
    int count = 0;
    bool stale = true;
    bool rewind = true;

    Vec2 viewSize{0};
    Vec2i shape{0};
    /// From the content's top left corner to the first cell's.
    Vec2 start{0};
    std::map<int, Ref<SceneObject>> shown;
    std::vector<Ref<SceneObject>> spare;
};

}  // namespace engine
