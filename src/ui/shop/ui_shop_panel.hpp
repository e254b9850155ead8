#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas/scroll_view.hpp"
#include "engine/canvas/text.hpp"
#include "game/shop/buy_call_system.hpp"
#include "game/shop/goods_inventory_model.hpp"
#include "game/shop/shop_model.hpp"
#include "gamedata/tables/item_tables.hpp"
#include "ui/core/base_panel.hpp"

namespace torvane {

/// The shop, in four pages. It is built once for each scene: closing it only hides it.
class UIShopPanel final : public BasePanel {
public:
    class ItemCell;
    class ShopGroup;
    /// Shows or hides the introduction box; a shown box stands at the height of the point of the world, and holds the
    /// text.
    using ShowIntroduceAction =
        std::function<void(bool show, std::optional<engine::Vec3> position, std::string_view str)>;

    ~UIShopPanel() override;
    static void Describe(engine::Fields<UIShopPanel>& fields);

    void CloseSelf() override { Owner().SetActive(false); }
    void OnDeactivate() override;

    /// The box takes the height of `position`, a point of the world.
    void ShowIntroduce(bool show, std::optional<engine::Vec3> position = {}, std::string_view str = {});
    void RefreshAllCellUI(const RefreshAllCellUIEvent& e);
    void ClickHideIntroduce(engine::Vec2 fingerPosition, bool isDoubleClick, bool isLongTap);
    void DragHideIntroduce(engine::Vec2 position, bool isLongTap);
    void RefreshAllGroupHeight();

private:
    enum Page { Draws, Goods, Offers, Gems, PageCount };

    void OnEnabled() override;
    void OnStart() override;

    void LayOutGroupsSoon();
    void ScrollContentFitUI();
    void InitScroll();
    /// The draws are laid out on the template, and only move into their page.
    void InitDrawGroup();
    void InitVipAdsGroup();
    void GenerateShopGroup(const ShopTemplate& shopTemp, int index);
    void RegisterToggle();
    void ToggleClick(engine::SceneObject& tans, int index, bool isOn);
    void ShowScroll(int index, bool show);
    void HideAllScroll();
    engine::SceneObject& ContentOf(Page page) const { return _scrollRects[page]->Content().Owner(); }

    engine::Ref<engine::ScrollView> scrollPanel;
    engine::Ref<engine::SceneObject> goodsGroup;
    engine::Ref<engine::SceneObject> drawGroup;
    engine::Ref<engine::SceneObject> noAdsGroup;
    engine::Ref<engine::SceneObject> vipGroup;
    engine::Ref<engine::SceneObject> sellOut;
    engine::Ref<engine::UiRect> introduceRectTrans;
    engine::Ref<engine::SceneObject> toggleGroup;
    engine::Ref<engine::UiRect> selector;

    std::array<engine::Ref<engine::ScrollView>, PageCount> _scrollRects;
    std::vector<std::unique_ptr<ShopGroup>> _shopGroups;
    std::array<engine::Connection, 2> touchListeners;
    engine::Ref<ShopModel> _shopModel;
    /// The limited stock, which the cells read.
    engine::Ref<GoodsInventoryModel> _goodsInModel;
    const std::vector<RowPtr<ShopTemplate>>* _shopTemplate = nullptr;
    engine::Ref<engine::Text> _introTxt;
    /// Hits of the last tap, kept for the next.
    std::vector<engine::SceneObject*> _raycastResults;
    engine::Vec2 _cellSize{0};
    engine::Vec2 _scrollSize{0};
    int _currentSelect = -1;
    bool _initUI = false;
    /// The pages' heights were set by hand, after the groups' grids were first laid out.
    bool _heightsSet = false;
};

}  // namespace torvane
