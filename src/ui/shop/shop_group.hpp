#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/canvas/button.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "game/shop/shop_model.hpp"
#include "gamedata/tables/item_tables.hpp"
#include "ui/core/game_controller.hpp"
#include "ui/core/my_text.hpp"
#include "ui/shop/ui_shop_panel.hpp"

namespace torvane {

/// One good on offer: its name, count, price and stock. Its group owns it.
class UIShopPanel::ItemCell final : public GameController, public engine::Referable {
public:
    explicit ItemCell(engine::SceneObject& rectTrans);

    /// The template of the sold-out marker, which every cell copies. The shop sets it when it is built and lets go of
    /// it whenever it is hidden.
    static inline engine::Ref<engine::SceneObject> sellOut;

    int ShopItemID() const { return shopItemId; }
    engine::SceneObject& Owner() const { return selfRect->Owner(); }
    /// Null until it first sells out.
    const engine::Ref<engine::SceneObject>& SellOutMarker() const { return _sellOut; }
    void UpdateUI(int shopItemIdp);
    void UpdateBought();
    void Disable();

    /// What a tap on the cell calls, with the item's name; its group sets it.
    ShowIntroduceAction ShowIntroduce;

private:
    void OnClickBuy();
    void OnClickIntroduce();

    engine::Ref<engine::UiRect> selfRect;
    engine::Ref<MyText> titleTxt;
    engine::Ref<engine::Text> countTxt;
    engine::Ref<engine::Text> limitTxt;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Button> _buyBtn;
    engine::Ref<engine::Text> priceTxt;
    engine::Ref<engine::Button> _introBtn;
    engine::Ref<engine::SceneObject> _sellOut;
    int shopItemId = -1;
    RowPtr<ShopItemTemplate> _shopItem;
    /// The item's name, in the player's language.
    std::string introduction;
};

/// One shop: its title, its cells and its redraws. The shop screen owns it.
class UIShopPanel::ShopGroup final : public GameController, public engine::Referable {
public:
    ShopGroup(engine::SceneObject& rectTrans, const ShopTemplate& shopTemplate, std::shared_ptr<ShopDataT> shopData,
              ShowIntroduceAction showIntroduce);

    /// Called when a redraw leaves the group with another number of cells, so that its rows may have changed.
    std::function<void()> groupResized;

    /// A cell for each good on offer, however many a redraw gives.
    void UpdateView();
    void UpdateBoughtView();
    void UpdateRefreshDate();
    /// That of its title and its grid together.
    void SetHeight();

private:
    void OnClickRefresh();
    /// A cell for each of the goods that has none yet, from the first.
    void AddCells(const std::vector<int>& goods);

    int shopId = 0;
    std::shared_ptr<ShopDataT> _shopData;
    engine::Ref<engine::UiRect> selfRect;
    engine::Ref<MyText> titleTxt;
    engine::Ref<engine::Text> refreshTimeTxt;
    engine::Ref<engine::Button> refreshBtn;
    engine::Ref<engine::SceneObject> content;
    /// The first cell; the others are copies of it.
    engine::Ref<engine::SceneObject> cellTemplate;
    /// Given to each cell, also to those that a later redraw adds.
    ShowIntroduceAction _showIntroduce;
    std::vector<std::unique_ptr<ItemCell>> itemCells;
    /// The cells shown at the last redraw.
    std::size_t shownCells = 0;
};

}  // namespace torvane
