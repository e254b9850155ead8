#include "ui/storage/ui_storage_panel.hpp"

#include "game/common/game_util.hpp"
#include "game/shop/item_commands.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/storage/ui_storage_item_use_panel.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<UIStorageListItem, UIStorageAdapter, UIStoragePanel> registration;

}  // namespace

void UIStorageListItem::Refresh() {
    ListItemData = std::static_pointer_cast<UIStorageListItemData>(Data());
    uiStorageItem->Init(ListItemData->ItemData,
                        [panel = ListItemData->Content](UIStorageItem& item) { panel->OnClickItem(&item); });
}

void UIStorageAdapter::InitData(int type, UIStoragePanel& panel) {
    _displayType = type;
    _content = panel;
    _isFirst = true;
    RefreshOrder();
}

void UIStorageAdapter::RefreshOrder() {
    _itemList.clear();
    for (const auto& item : GetSystem<UserSystem>()->GetItemsByType(_displayType)) {
        auto entry = std::make_shared<UIStorageListItemData>();
        entry->ItemData = item;
        entry->Content = _content;
        _itemList.push_back(std::move(entry));
    }
    SetEntries({_itemList.begin(), _itemList.end()});
}

UIStorageItem* UIStorageAdapter::GetFirstData() const {
    // Cells are handed round as the list scrolls, so the first active one may show a later entry: the one that shows
    // the first entry is meant, and the first active one only when that is out of view.
    UIStorageItem* first = nullptr;
    for (engine::SceneObject* child : mScrollView->Content().Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        const auto* cell = child->GetComponent<UIStorageListItem>();
        if (cell && !_itemList.empty() && cell->ListItemData == _itemList.front()) return cell->uiStorageItem.Get();
        if (!first) first = child->GetComponentInChildren<UIStorageItem>();
    }
    return first;
}

UIStorageItem* UIStorageAdapter::TryGetLastData() const {
    for (engine::SceneObject* child : mScrollView->Content().Owner().Children()) {
        if (child->ActiveSelf() && child->ChildCount() > 0 && child->Child(0).Name() == _content->SelectItemName())
            return child->GetComponentInChildren<UIStorageItem>();
    }
    // The list starts again from the top, where the selection may have no cell while it is still listed: the detail's
    // copy then stands for it.
    const auto listed = std::ranges::find_if(_itemList, [&](const auto& entry) {
        return std::to_string(entry->ItemData->Id) == _content->SelectItemName();
    });
    return listed == _itemList.end() ? GetFirstData() : &_content->ShowInDetail((*listed)->ItemData);
}

void UIStorageAdapter::OnListRefresh() {
    if (!std::exchange(_isFirst, false)) return;
    _content->OnClickItem(_content->SelectItemName().empty() ? GetFirstData() : TryGetLastData());
}

void UIStoragePanel::Describe(engine::Fields<UIStoragePanel>& fields) {
    using Self = UIStoragePanel;
    fields.Inherit<BasePanel>().Add("itemDisc", &Self::itemDisc);
    fields.Add("topInfoItem", &Self::topInfoItem).Add("useBtn", &Self::useBtn);
    fields.Add("storageAdapter", &Self::storageAdapter);
    fields.Handler("RefreshCurPageTypeList", &Self::RefreshCurPageTypeList).Handler("OnUseItem", &Self::OnUseItem);
}

void UIStoragePanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    testFunction();
    RefreshCurrentPage();
}

void UIStoragePanel::testFunction() {
    SendCommand(ItemGetCmd(32004, 1));
    for (const int chest : {32007, 32008, 32009}) SendCommand(ItemGetCmd(chest, 10));
}

void UIStoragePanel::RefreshCurPageTypeList(int idx) {
    if (std::exchange(_curPage, idx) != idx) RefreshCurrentPage();
}

void UIStoragePanel::OnClickItem(UIStorageItem* listItem) {
    selectItem = listItem ? engine::Ref(*listItem) : nullptr;
    topInfoItem->Owner().SetActive(listItem != nullptr);
    if (listItem) {
        selectItemName = listItem->Owner().Name();
        topInfoItem->RefreshDataByOther(*listItem);
    }
    const RowPtr<ItemTemplate> row = listItem ? listItem->tempData : nullptr;
    itemDisc->SetText(row ? GameUtil::GetLanguage(row->des) : "");
    useBtn->SetActive(row && row->use != 0);
}

UIStorageItem& UIStoragePanel::ShowInDetail(std::shared_ptr<ItemDataS> entry) {
    topInfoItem->Init(std::move(entry), nullptr);
    return *topInfoItem;
}

void UIStoragePanel::OnUseItem() {
    // Not the tapped cell: the list may since have scrolled, and given that cell another entry.
    UIMgr::Instance().Open<UIStorageItemUsePanel>(topInfoItem);
}

}  // namespace torvane
