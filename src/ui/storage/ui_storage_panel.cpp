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
                        [panel = ListItemData->Content](UIStorageItem& item) { panel->OnClickItem(item.ItemData); });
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

std::shared_ptr<ItemDataS> UIStorageAdapter::TryGetLastData() const {
    const auto found = std::ranges::find_if(_itemList, [&](const auto& entry) {
        return std::to_string(entry->ItemData->Id) == _content->SelectItemName();
    });
    return found == _itemList.end() ? GetFirstData() : (*found)->ItemData;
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

void UIStoragePanel::OnClickItem(const std::shared_ptr<ItemDataS>& entry) {
    topInfoItem->Owner().SetActive(entry != nullptr);
    if (entry) {
        selectItemName = std::to_string(entry->Id);
        topInfoItem->Init(entry, nullptr);
    }
    const RowPtr<ItemTemplate> row = entry ? topInfoItem->tempData : nullptr;
    itemDisc->SetText(row ? GameUtil::GetLanguage(row->des) : "");
    useBtn->SetActive(row && row->use != 0);
}

void UIStoragePanel::OnUseItem() {
    UIMgr::Instance().Open<UIStorageItemUsePanel>(topInfoItem);
}

}  // namespace torvane
