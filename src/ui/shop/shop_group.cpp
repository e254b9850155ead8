/*
 * Draws the goods of one shop and passes taps on them to the purchase system. A `ShopGroup` reads
 * the goods from the shared `_shopData`, keeps at least one cell for each and hands every shown
 * cell its shop item id; the cell then looks up its rows, price and stock itself. A full redraw
 * goes through `UpdateView` and `UpdateUI`, while a change of stock needs only `UpdateBoughtView`,
 * which relies on the row that `UpdateUI` found. The group reports a new number of cells through
 * `groupResized`, and its owner calls `SetHeight` once they are laid out.
 */
#include "ui/shop/shop_group.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/layout.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/destruction.hpp"
#include "framework/core/ui_rect_extension.hpp"
#include "game/common/game_util.hpp"
#include "game/common/gg.hpp"
#include "game/common/giant_num.hpp"
#include "game/shop/buy_call_system.hpp"
#include "game/shop/shop_commands.hpp"
#include "native/purchases/iap_system.hpp"
#include "ui/storage/ui_storage_item.hpp"

namespace torvane {
namespace {

using engine::SceneObject;

constexpr int RealMoney = 1;
/// The currency code that stands for the first of `GG::CurrencyID`.
constexpr int FirstGameCurrency = 2;

template <class T>
T& PartOf(const SceneObject& node, std::string_view path) {
    return engine::Ref<SceneObject>(node.Find(path))->Require<T>();
}

}  // namespace

UIShopPanel::ItemCell::ItemCell(SceneObject& rectTrans)
    : selfRect(rectTrans.Require<engine::UiRect>()),
      titleTxt(PartOf<MyText>(rectTrans, "titleTxt")),
      countTxt(PartOf<engine::Text>(rectTrans, "countTxt")),
      limitTxt(PartOf<engine::Text>(rectTrans, "limitTxt")),
      iconImage(PartOf<engine::Image>(rectTrans, "icon")),
      _buyBtn(PartOf<engine::Button>(rectTrans, "btnBuy")),
      priceTxt(PartOf<engine::Text>(_buyBtn->Owner(), "priceTxt")),
      _introBtn(rectTrans.Require<engine::Button>()) {
    _buyBtn->onClick.Add({this, &ItemCell::OnClickBuy});
    _introBtn->onClick.Add({this, &ItemCell::OnClickIntroduce});
}

// Must run before `UpdateBought` or a tap on the buy button, since both read the `_shopItem` set
// here. The item's own row may be missing: the cell then shows "unknown" and has an empty
// introduction, but keeps its price and button.
void UIShopPanel::ItemCell::UpdateUI(int shopItemIdp) {
    shopItemId = shopItemIdp;
    _shopItem = RowOf<ShopItemTemplate>(shopItemId);
    const auto item = FindRow<ItemTemplate>(_shopItem->itemId);
    titleTxt->SetStringTemplateKey(item ? item->name : "unknown");
    introduction = item ? GameUtil::GetLanguage(item->name) : "";
    countTxt->SetText(fmt::format("x{}", _shopItem->sellNum));
    // The cell's template has no picture of its own, and a blank cell wouldn't say what it sells.
    LoadItemIcon(*iconImage, _shopItem->itemId);

    // A cell is used again for other goods, so a button that `Disable` switched off is switched on
    // first; `UpdateBought` at the end may switch it off again.
    _buyBtn->SetInteractable(true);
    auto& priceIcon = PartOf<engine::Image>(_buyBtn->Owner(), "priceIcon");
    priceIcon.Owner().SetActive(_shopItem->currency != RealMoney);
    if (_shopItem->currency == RealMoney) {
        const auto sku = SendQuery(ORVIK::GetSkuInfoQuery(std::to_string(_shopItem->payId)));
        priceTxt->SetText(sku ? sku->fullPrice : "USD_NULL");
    } else {
        // Game currencies index the list from zero: code 2 takes entry 0, code 3 takes entry 1.
        const int currencyId = GG::CurrencyID.at(_shopItem->currency - FirstGameCurrency);
        // The icon beside it names the currency; the amount is the one that the purchase pays.
        priceTxt->SetText(GiantNum(std::to_string(_shopItem->currencyNum)).NumText());
        LoadItemIcon(priceIcon, currencyId);
    }
    UpdateBought();
}

// Redraws only the stock. The marker is hidden first and comes back through `Disable` when the
// count is zero. A limit of 0 means that no stock is looked up or shown; with a limit of 5 and a
// count of 2 the text reads "2/5".
void UIShopPanel::ItemCell::UpdateBought() {
    if (_sellOut) _sellOut->SetActive(false);
    limitTxt->SetEnabled(_shopItem->limit != 0);
    if (_shopItem->limit == 0) return;

    const auto stock = GetModel<GoodsInventoryModel>()->GetGoodsDataT(shopItemId);
    if (!stock) return LogError(fmt::format("限量物品的信息没有取到  ID {}", shopItemId));
    limitTxt->SetText(fmt::format("{}/{}", stock->Count, _shopItem->limit));
    if (stock->Count == 0) Disable();
}

// The marker is made the first time and afterwards only shown or hidden. Without a template the
// button is still switched off, just with no marker over it.
void UIShopPanel::ItemCell::Disable() {
    _buyBtn->SetInteractable(false);
    if (!_sellOut && sellOut) {
        _sellOut = SceneObject::Instantiate(*sellOut, &selfRect->Owner());
        _sellOut->Require<engine::UiRect>().SetAnchoredPosition({0, 0});
    }
    if (_sellOut) _sellOut->SetActive(true);
}

void UIShopPanel::ItemCell::OnClickBuy() {
    const auto shop = GetSystem<BuyCallSystem>();
    _shopItem->currency == RealMoney ? shop->BuyUseRealCurr(*_shopItem) : shop->BuyUseVirtualCurr(*_shopItem);
}

void UIShopPanel::ItemCell::OnClickIntroduce() {
    // The rect's height is in canvas units and its position in world units, so the root canvas's
    // scale converts: a cell 200 high at scale 0.01 puts the point 2 units above the cell's
    // position.
    const float scale = engine::Canvas::RootOf(selfRect->Owner())->GetTransform().LocalScale().x;
    if (ShowIntroduce) {
        ShowIntroduce(true, selfRect->GetTransform().Position() + engine::UpAxis * (selfRect->Height() * scale),
                      introduction);
    }
}

// Members are filled in the order of their declaration: `shopId` is read before `data` is moved
// from, and `refreshTimeTxt` and `content` are found before the members that are looked up through
// them.
UIShopPanel::ShopGroup::ShopGroup(SceneObject& rectTrans, const ShopTemplate& shopTemplate,
                                  std::shared_ptr<ShopDataT> data, ShowIntroduceAction showIntroduce)
    : shopId(data->Id),
      _shopData(std::move(data)),
      selfRect(rectTrans.Require<engine::UiRect>()),
      titleTxt(PartOf<MyText>(rectTrans, "TitleTxt")),
      refreshTimeTxt(PartOf<engine::Text>(rectTrans, "TitleTxt/refreshTimeTxt")),
      refreshBtn(refreshTimeTxt->Owner().GetComponentInChildren<engine::Button>()),
      content(rectTrans.Find("Content")),
      cellTemplate(content->Find("item")),
      _showIntroduce(std::move(showIntroduce)) {
    titleTxt->SetStringTemplateKey(std::to_string(shopTemplate.name));
    cellTemplate->SetActive(!_shopData->GoodsArray.empty());
    AddCells(_shopData->GoodsArray);
    refreshTimeTxt->Owner().SetActive(shopTemplate.refreshTimes > 0);
    refreshBtn->onClick.Add({this, &ShopGroup::OnClickRefresh});
    // `groupResized` isn't set yet, so this first draw only records `shownCells` and reports
    // nothing.
    UpdateView();
}

void UIShopPanel::ShopGroup::UpdateView() {
    const std::vector<int>& goods = _shopData->GoodsArray;
    AddCells(goods);
    // Cells are hidden, not removed: with six cells and four goods, cells 4 and 5 wait for a
    // longer list.
    for (std::size_t i = 0; i < itemCells.size(); ++i) {
        itemCells[i]->Owner().SetActive(i < goods.size());
        if (i < goods.size()) itemCells[i]->UpdateUI(goods[i]);
    }
    UpdateRefreshDate();
    refreshBtn->SetInteractable(_shopData->RefreshCount != 0);
    if (std::exchange(shownCells, goods.size()) != goods.size() && groupResized) groupResized();
}

void UIShopPanel::ShopGroup::AddCells(const std::vector<int>& goods) {
    while (itemCells.size() < goods.size()) {
        SceneObject* cell = cellTemplate.Get();
        if (!itemCells.empty()) {
            // The first cell may be sold out, and the copy's good is not. The marker is found by its place, since
            // the screen lets go of the marker's template whenever it is hidden.
            const engine::Ref<SceneObject> marker = itemCells.front()->SellOutMarker();
            cell = &SceneObject::Instantiate(*cellTemplate, content.Get());
            if (marker) {
                SceneObject& copied = cell->Child(marker->SiblingIndex());
                copied.SetActive(false);
                engine::Destroy(copied);
            }
        }
        // Named once, after the good it is made for; a later redraw leaves the name.
        if (engine::App().IsDevelopment()) cell->SetName(fmt::format("Item_{}", goods[itemCells.size()]));
        itemCells.push_back(std::make_unique<ItemCell>(*cell));
        itemCells.back()->ShowIntroduce = _showIntroduce;
    }
}

void UIShopPanel::ShopGroup::UpdateBoughtView() {
    for (const auto& cell : itemCells) cell->UpdateBought();
}

void UIShopPanel::ShopGroup::UpdateRefreshDate() {
    refreshTimeTxt->SetText(engine::FormatText(GameUtil::GetLanguage("shop_redraws"), _shopData->RefreshCount));
}

// The grid is rebuilt first, because the height read from it must be that of the cells now shown.
void UIShopPanel::ShopGroup::SetHeight() {
    engine::RebuildLayoutNow(*content);
    const float height =
        titleTxt->Owner().Require<engine::UiRect>().Height() + content->Require<engine::UiRect>().Height();
    Velmora::UIRectExtension::SetSizeHeight(*selfRect, height);
}

void UIShopPanel::ShopGroup::OnClickRefresh() {
    SendCommand(RefreshShopGoodsCMD(shopId, true));
    UpdateView();
}

}  // namespace torvane
