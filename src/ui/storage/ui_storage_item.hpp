#pragma once

#include <functional>

#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "game/economy/user_system.hpp"
#include "gamedata/tables/item_tables.hpp"

namespace torvane {

/// Shows the icon of an item, from whichever sheet holds it.
void LoadItemIcon(engine::Image& image, int itemId);

/// An item's icon and count, in the bag or among rewards. Its object is named after the item's id.
class UIStorageItem final : public engine::Component {
public:
    static void Describe(engine::Fields<UIStorageItem>& fields);

    void Init(std::shared_ptr<ItemDataS> itemData, std::function<void(UIStorageItem&)> onClick);
    /// For an item that needn't be in the bag.
    void InitForDisplay(int itemId, int count);
    void RefreshData();
    void RefreshDataByOther(const UIStorageItem& other);
    void RefreshText();
    void OnClickItemIcon();

    std::shared_ptr<ItemDataS> ItemData;
    RowPtr<ItemTemplate> tempData;

private:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> numText;
    std::function<void(UIStorageItem&)> callback;
};

}  // namespace torvane
