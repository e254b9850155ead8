/*
 * Shows an item's icon and count from a shared `ItemDataS` entry, and passes a tap to whoever
 * supplied the callback. Both ways of filling it end in `Init`, while `RefreshDataByOther` mirrors
 * another item without loading anything.
 */
#include "ui/storage/ui_storage_item.hpp"

#include "game/common/game_util.hpp"
#include "game/common/gg.hpp"
#include "gamedata/tables/card_tables.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<UIStorageItem> registration;

}  // namespace

// Roles are recognised either by the id itself, with the icon taken from the card table, or by the
// type in the item's row. An id with no item row leaves the image as it was.
void LoadItemIcon(engine::Image& image, int itemId) {
    if (GG::GetItemTypeById(itemId) == GG::ItemType::Role) {
        GameUtil::LoadAtlasSpriteFast(image, GG::AtlasName::FollowRoleIcon, RowOf<CardInfoTemplate>(itemId)->iconSmall);
    } else if (const auto item = FindRow<ItemTemplate>(itemId)) {
        const bool isRole = item->type == GG::ItemType::Role;
        GameUtil::LoadAtlasSpriteFast(image, isRole ? GG::AtlasName::RoleIcon : GG::AtlasName::ItemIcon, item->icon);
    }
}

void UIStorageItem::Describe(engine::Fields<UIStorageItem>& fields) {
    fields.Add("icon", &UIStorageItem::icon).Add("numText", &UIStorageItem::numText);
    fields.Handler("OnClickItemIcon", &UIStorageItem::OnClickItemIcon);
}

void UIStorageItem::Init(std::shared_ptr<ItemDataS> itemData, std::function<void(UIStorageItem&)> onClick) {
    ItemData = std::move(itemData);
    callback = std::move(onClick);
    tempData = FindRow<ItemTemplate>(ItemData->Id);
    RefreshData();
}

void UIStorageItem::InitForDisplay(int itemId, int count) {
    auto entry = std::make_shared<ItemDataS>();
    entry->Id = itemId;
    entry->Count.Value(count);
    // Passing `callback` back in keeps the current tap handler, which `Init` would otherwise
    // replace.
    Init(std::move(entry), callback);
}

void UIStorageItem::RefreshData() {
    RefreshText();
    LoadItemIcon(*icon, ItemData->Id);
}

// The entry is shared, not copied, and this item's own callback stays.
void UIStorageItem::RefreshDataByOther(const UIStorageItem& other) {
    ItemData = other.ItemData;
    tempData = other.tempData;
    RefreshText();
    icon->SetSprite(other.icon->GetSprite());
}

void UIStorageItem::RefreshText() {
    Owner().SetName(std::to_string(ItemData->Id));
    numText->SetText(fmt::format("x{}", ItemData->Count.Value()));
}

void UIStorageItem::OnClickItemIcon() {
    if (callback) callback(*this);
}

}  // namespace torvane
