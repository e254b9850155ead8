#pragma once

#include "ui/core/base_panel.hpp"
#include "ui/core/game_list_adapter.hpp"
#include "ui/storage/ui_storage_item.hpp"

namespace torvane {

class UIStoragePanel;

/// An item's cell in the bag.
struct UIStorageListItemData final : ORVIK::ScrollItemDataBase {
    std::shared_ptr<ItemDataS> ItemData;
    engine::Ref<UIStoragePanel> Content;
};

class UIStorageListItem final : public ORVIK::ScrollListItem {
public:
    static void Describe(engine::Fields<UIStorageListItem>& fields) {
        fields.Add("uiStorageItem", &UIStorageListItem::uiStorageItem);
    }

    void Refresh() override;

    std::shared_ptr<UIStorageListItemData> ListItemData;
    engine::Ref<UIStorageItem> uiStorageItem;
};

/// Lists the bag's entries of one kind, and after each rebuild has one of them selected.
class UIStorageAdapter final : public GameListAdapter {
public:
    /// `type` is a `GG::ItemType`, or 0 for all.
    void InitData(int type, UIStoragePanel& panel);
    void RefreshOrder();

    /// The storage item of the first cell shown, or null for an empty list.
    UIStorageItem* GetFirstData() const;
    /// The shown cell of the item that was selected last, while it is shown; else as `GetFirstData`.
    UIStorageItem* TryGetLastData() const;

private:
    void OnListRefresh() override;

    int _displayType = 0;
    engine::Ref<UIStoragePanel> _content;
    std::vector<std::shared_ptr<UIStorageListItemData>> _itemList;
    bool _isFirst = true;
};

/// The bag. A cell of the list is used again for another entry as the list scrolls; the detail keeps its own copy of
/// the selection, which is the one that the use screen takes.
class UIStoragePanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UIStoragePanel>& fields);

    void OnInit(const std::any& data) override;
    /// Grants the developers' chests. The bag opens only in development mode.
    void testFunction();

    void RefreshCurPageTypeList(int idx);
    void RefreshCurrentPage() { storageAdapter->InitData(_curPage, *this); }
    /// Null selects nothing.
    void OnClickItem(UIStorageItem* listItem);
    void OnUseItem();

    /// The detail's copy, showing that entry.
    UIStorageItem& ShowInDetail(std::shared_ptr<ItemDataS> entry);
    /// The id, as text, of the item that was selected last, on any page; empty before the first.
    const std::string& SelectItemName() const { return selectItemName; }

private:
    engine::Ref<engine::Text> itemDisc;
    engine::Ref<UIStorageItem> topInfoItem;
    engine::Ref<engine::SceneObject> useBtn;
    engine::Ref<UIStorageAdapter> storageAdapter;

    /// The cell tapped last; the detail copy holds its entry.
    engine::Ref<UIStorageItem> selectItem;
    std::string selectItemName;
    int _curPage = 0;
};

}  // namespace torvane
