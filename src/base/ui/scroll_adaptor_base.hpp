#pragma once

#include <span>
#include <vector>

#include "base/ui/scroll_list_item.hpp"
#include "engine/canvas/recycling_list.hpp"

namespace ORVIK {

enum class ScrollDir { Horizontal, Vertical, Grid };

/// A list's record of one entry.
struct ScrollListItemModel {
    ScrollItemData data;
    float width = 0;
    float height = 0;
};

/// Shows a list of data in the scroll view on its object, through a recycling list that it builds when it starts. The
/// data may be changed before then too. A screen derives its adapter from it.
class ScrollAdaptorBase : public engine::Component {
public:
    static void Describe(engine::Fields<ScrollAdaptorBase>& fields);

    std::vector<ScrollItemData> GetDatasCopy() const;
    /// Moves the items to that anchor at the next update. Does nothing before the list is built.
    void MarkDirty(engine::Alignment anchor);

    ScrollDir scrollDir = ScrollDir::Horizontal;
    float topSpace = 10;
    float bottomSpace = 10;
    float leftSpace = 10;
    float rightSpace = 10;
    float gapSpaceX = 10;
    float gapSpaceY = 10;
    engine::GridConstraint constraint = engine::GridConstraint::Flexible;
    int constraintCount = 2;
    /// Carries a `ScrollListItem`.
    engine::Ref<engine::SceneObject> itemTemplate;
    engine::Alignment textAnchor = engine::Alignment::TopLeft;
    /// At the end of every frame.
    engine::Listeners<> onUpdate;

protected:
    void OnStart() override;

    void AddRange(std::span<const ScrollItemData> collection);
    void Add(ScrollItemData data);
    /// These two throw `std::out_of_range`.
    void Insert(int index, ScrollItemData data);
    void RemoveScrollItemData(int index);
    void RemoveScrollItemData(const ScrollItemData& itemData);
    /// Replaces all the data, and goes back to the start.
    void ResetListData(std::span<const ScrollItemData> newData);
    void RefreshShowItems();

    /// The place to fill `mDataArray`.
    virtual void InitAllListItem() {}
    virtual void OnItemRender(ScrollListItem& item, bool isRefresh);
    virtual void OnRecycledItem(ScrollListItem& item);
    virtual void OnListRefresh() {}
    virtual void OnRebuildContent() {}

    engine::Ref<engine::ScrollView> mScrollView;
    /// Added to the list when it is built.
    std::vector<ScrollItemData> mDataArray;

private:
    void OnLateUpdate() override { onUpdate.SendGuarded(); }
    engine::RecyclingList::Arrangement ArrangementOfItems() const;
    void ShowItem(engine::Ref<engine::SceneObject> object, int index, bool isRefresh);
    ScrollListItemModel ModelOf(ScrollItemData data) const;
    int Count() const { return static_cast<int>(models.size()); }
    void RefreshList();

    std::vector<ScrollListItemModel> models;
    std::optional<engine::RecyclingList> mScrollList;
};

}  // namespace ORVIK
