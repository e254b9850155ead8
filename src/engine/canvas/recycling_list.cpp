#include "engine/canvas/recycling_list.hpp"

namespace engine {

RecyclingList::RecyclingList(ScrollView& view, SceneObject& itemTemplate, const Arrangement& arrangement)
    : view(view),
      itemTemplate(itemTemplate),
      arrangement(arrangement),
      cellSize(itemTemplate.Require<UiRect>().Size()) {
    if (itemTemplate.GetScene()) itemTemplate.SetActive(false);
}

void RecyclingList::Refresh(int entryCount) {
    count = entryCount;
    stale = true;
}

void RecyclingList::Reset(int entryCount) {
    Refresh(entryCount);
    rewind = true;
}

void RecyclingList::Update() {
    const bool isRefresh = std::exchange(stale, false) || viewSize != view->Viewport().Size();
    if (isRefresh) {
        RecycleOutside(0, 0);
        RebuildContent();
    }
    const auto [first, end] = EntriesInView();
    RecycleOutside(first, end);
    // A listener that changes the entries makes the rest wait for the next update.
    for (int index = first; index < end && !stale; ++index) {
        if (!shown.contains(index)) Show(index, isRefresh);
    }
    if (isRefresh) refreshed.SendGuarded();
}

void RecyclingList::RebuildContent() {
    viewSize = view->Viewport().Size();
    const Vec2 room = viewSize - arrangement.padding.Total();
    shape =
        GridShape(arrangement.constraint, arrangement.constraintCount, count, room.x, cellSize.x, arrangement.gap.x);
    const Vec2 block = glm::max(Vec2(shape) * (cellSize + arrangement.gap) - arrangement.gap, 0.0f);
    start = arrangement.padding.Leading() + glm::max(room - block, 0.0f) * LeadingShare(arrangement.alignment);

    const Vec2 offset = std::exchange(rewind, false) ? Vec2(0) : view->Offset();
    const Vec2 size = glm::max(block + arrangement.padding.Total(), viewSize);
    view->Content().SetPivot({0, 1});
    for (const Axis axis : {AxisX, AxisY}) view->Content().SetInsetAndSize(axis, 0, size[axis]);
    view->SetOffset(offset);
    contentRebuilt.SendGuarded();
}

std::pair<int, int> RecyclingList::EntriesInView() const {
    const Axis axis = GrowthAxis();
    const float step = cellSize[axis] + arrangement.gap[axis];
    const float from = view->Offset()[axis] - start[axis];
    const auto entriesBefore = [&](float line) {
        return std::min(std::clamp(ToInt(line), 0, shape[axis]) * shape[1 - axis], count);
    };
    return {entriesBefore(from / step), entriesBefore(std::ceil((from + viewSize[axis]) / step))};
}

void RecyclingList::RecycleOutside(int first, int end) {
    while (!shown.empty()) {
        const auto outermost = shown.begin()->first < first ? shown.begin() : std::prev(shown.end());
        if (outermost->first >= first && outermost->first < end) return;
        const Ref<SceneObject> item = shown.extract(outermost).mapped();
        if (!item) continue;
        itemRecycled.SendGuarded(item);
        item->SetActive(false);
        spare.push_back(item);
    }
}

void RecyclingList::Show(int index, bool isRefresh) {
    if (spare.empty()) spare.emplace_back(SceneObject::Instantiate(*itemTemplate, &view->Content().Owner()));
    const Ref<SceneObject> item = shown[index] = spare.back();
    spare.pop_back();

    const Vec2 cell =
        GrowthAxis() == AxisX ? Vec2(index / shape.y, index % shape.y) : Vec2(index % shape.x, index / shape.x);
    const Vec2 inset = start + cell * (cellSize + arrangement.gap);
    for (const Axis axis : {AxisX, AxisY}) item->Require<UiRect>().SetInsetAndSize(axis, inset[axis], cellSize[axis]);
    item->SetActive(true);
    itemShown.SendGuarded(item, index, isRefresh);
}

}  // namespace engine
