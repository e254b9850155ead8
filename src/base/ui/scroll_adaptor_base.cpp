/*
 * Keeps a model for each data entry and shows them through a recycling list that reuses item
 * objects. `OnStart` builds that list, connects its events to the hooks of the derived class, and
 * then loads the initial data. Later changes edit `models` first and then report the new count
 * through `RefreshList`. The list comes back with an object and an index, and `ShowItem` fills the
 * object from the model at that index.
 */
#include "base/ui/scroll_adaptor_base.hpp"

namespace ORVIK {
namespace {
const engine::RegisterComponents<ScrollAdaptorBase> registration;
}

using engine::GridConstraint;
using engine::Ref;
using engine::SceneObject;

void ScrollAdaptorBase::Describe(engine::Fields<ScrollAdaptorBase>& fields) {
    fields.Add("scrollDir", &ScrollAdaptorBase::scrollDir)
        .Add("topSpace", &ScrollAdaptorBase::topSpace)
        .Add("bottomSpace", &ScrollAdaptorBase::bottomSpace)
        .Add("leftSpace", &ScrollAdaptorBase::leftSpace)
        .Add("rightSpace", &ScrollAdaptorBase::rightSpace)
        .Add("gapSpaceX", &ScrollAdaptorBase::gapSpaceX)
        .Add("gapSpaceY", &ScrollAdaptorBase::gapSpaceY)
        .Add("constraint", &ScrollAdaptorBase::constraint)
        .Add("constraintCount", &ScrollAdaptorBase::constraintCount)
        .Add("itemTemplate", &ScrollAdaptorBase::itemTemplate)
        .Add("textAnchor", &ScrollAdaptorBase::textAnchor);
}

std::vector<ScrollItemData> ScrollAdaptorBase::GetDatasCopy() const {
    // Copies the shared pointers and not the entries, so a change made to an entry through the
    // result also reaches the list's data.
    const auto data = std::views::transform(models, &ScrollListItemModel::data);
    return {data.begin(), data.end()};
}

void ScrollAdaptorBase::MarkDirty(engine::Alignment anchor) {
    if (mScrollList) mScrollList->SetAlignment(anchor);
    RefreshList();
}

void ScrollAdaptorBase::OnStart() {
    mScrollView = Owner().GetComponent<engine::ScrollView>();
    if (!mScrollView) {
        engine::LogError(fmt::format("{} must sit on the same object as the scroll view", Type().name));
        return;
    }
    // A grid keeps the directions that are set on the scroll view itself.
    if (scrollDir != ScrollDir::Grid) {
        mScrollView->SetDirections(scrollDir == ScrollDir::Horizontal, scrollDir == ScrollDir::Vertical);
    }
    // The spacing and constraint fields are read here once, so changing them later doesn't alter
    // the built list.
    mScrollList.emplace(*mScrollView, *itemTemplate, ArrangementOfItems());
    mScrollList->itemShown.Add({this, &ScrollAdaptorBase::ShowItem});
    mScrollList->itemRecycled.Add(*this,
                                  [this](Ref<SceneObject> item) { OnRecycledItem(item->Require<ScrollListItem>()); });
    mScrollList->contentRebuilt.Add({this, &ScrollAdaptorBase::OnRebuildContent});
    mScrollList->refreshed.Add({this, &ScrollAdaptorBase::OnListRefresh});
    // Added once the list exists, so the callback can use it without a check.
    onUpdate.Add(*this, [this] { mScrollList->Update(); });

    // The hook must run before `AddRange`, which takes what it left in `mDataArray`. Entries added
    // before the start are already in `models` and stay in front.
    InitAllListItem();
    AddRange(mDataArray);
}

void ScrollAdaptorBase::AddRange(std::span<const ScrollItemData> collection) {
    for (const ScrollItemData& data : collection) models.push_back(ModelOf(data));
    RefreshList();
}

void ScrollAdaptorBase::Add(ScrollItemData data) {
    Insert(Count(), std::move(data));
}

void ScrollAdaptorBase::Insert(int index, ScrollItemData data) {
    // A place equal to the count is allowed and appends, which is how `Add` works. Removal needs
    // an existing entry, so there the count itself is refused.
    if (index < 0 || index > Count()) throw std::out_of_range(fmt::format("the list has no place {}", index));
    models.insert(models.begin() + index, ModelOf(std::move(data)));
    RefreshList();
}

void ScrollAdaptorBase::RemoveScrollItemData(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range(fmt::format("the list has no entry {}", index));
    models.erase(models.begin() + index);
    RefreshList();
}

void ScrollAdaptorBase::RemoveScrollItemData(const ScrollItemData& itemData) {
    // Compares pointers, so another object with equal contents doesn't match. The first match
    // goes, and without one nothing happens.
    const auto found = std::ranges::find(models, itemData, &ScrollListItemModel::data);
    if (found != models.end()) RemoveScrollItemData(static_cast<int>(found - models.begin()));
}

void ScrollAdaptorBase::ResetListData(std::span<const ScrollItemData> newData) {
    models.clear();
    AddRange(newData);
    if (mScrollList) mScrollList->Reset(Count());
}

void ScrollAdaptorBase::RefreshShowItems() {
    if (!mScrollList) return;
    for (const auto& [index, item] : mScrollList->ShownItems()) {
        if (item) item->Require<ScrollListItem>().RefreshItem();
    }
}

void ScrollAdaptorBase::OnItemRender(ScrollListItem& item, bool) {
    item.Refresh();
}

void ScrollAdaptorBase::OnRecycledItem(ScrollListItem& item) {
    if (item.IsAlive()) item.UnRegister();
}

engine::RecyclingList::Arrangement ScrollAdaptorBase::ArrangementOfItems() const {
    const bool grid = scrollDir == ScrollDir::Grid;
    // A plain list is a grid with one line: a single row when horizontal, a single column when
    // vertical. The constraint fields count only for `Grid`.
    const auto line =
        scrollDir == ScrollDir::Horizontal ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount;
    return {.padding = {leftSpace, topSpace, rightSpace, bottomSpace},
            .gap = {gapSpaceX, gapSpaceY},
            .constraint = grid ? constraint : line,
            .constraintCount = grid ? constraintCount : 1,
            .alignment = textAnchor};
}

void ScrollAdaptorBase::ShowItem(Ref<SceneObject> object, int index, bool isRefresh) {
    auto& item = object->Require<ScrollListItem>();
    const ScrollListItemModel& model = models.at(static_cast<std::size_t>(index));
    // The index, data and size are set before `OnItemRender`, because drawing may read them and
    // the object may still hold those of another entry.
    item.index = index;
    item.data = model.data;
    item.SetWidth(model.width);
    item.SetHeight(model.height);
    OnItemRender(item, isRefresh);
}

ScrollListItemModel ScrollAdaptorBase::ModelOf(ScrollItemData data) const {
    // Takes the template's size at the time of adding, so the template must be set before any data
    // is added, even ahead of the start.
    const engine::Vec2 size = itemTemplate->Require<engine::UiRect>().Size();
    return {std::move(data), size.x, size.y};
}

void ScrollAdaptorBase::RefreshList() {
    if (mScrollList) mScrollList->Refresh(Count());
}

}  // namespace ORVIK
