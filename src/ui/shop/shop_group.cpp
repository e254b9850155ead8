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

ItemCell::ItemCell(SceneObject& node, const ShopCellContext& context)
    : context(context),
      selfRect(node.Require<engine::UiRect>()),
      titleTxt(PartOf<MyText>(node, "titleTxt")),
      countTxt(PartOf<engine::Text>(node, "countTxt")),
      limitTxt(PartOf<engine::Text>(node, "limitTxt")),
      iconImage(PartOf<engine::Image>(node, "icon")),
      buyBtn(PartOf<engine::Button>(node, "btnBuy")) {
    buyBtn->onClick.Add({this, &ItemCell::OnClickBuy});
    node.Require<engine::Button>().onClick.Add({this, &ItemCell::OnClickIntroduce});
}

void ItemCell::UpdateUI(int shopItemIdp) {
    shopItemId = shopItemIdp;
    shopItem = RowOf<ShopItemTemplate>(shopItemId);
    if (engine::App().IsDevelopment()) selfRect->Owner().SetName(fmt::format("Item_{}", shopItemId));
    const auto item = FindRow<ItemTemplate>(shopItem->itemId);
    titleTxt->SetStringTemplateKey(item ? item->name : "unknown");
    introduction = item ? GameUtil::GetLanguage(item->name) : "";
    countTxt->SetText(fmt::format("x{}", shopItem->sellNum));
    LoadItemIcon(*iconImage, shopItem->itemId);

    buyBtn->SetInteractable(true);
    auto& priceTxt = PartOf<engine::Text>(buyBtn->Owner(), "priceTxt");
    auto& priceIcon = PartOf<engine::Image>(buyBtn->Owner(), "priceIcon");
    priceIcon.Owner().SetActive(shopItem->currency != RealMoney);
    if (shopItem->currency == RealMoney) {
        const auto sku = SendQuery(ORVIK::GetSkuInfoQuery(std::to_string(shopItem->payId)));
        priceTxt.SetText(sku ? sku->fullPrice : "USD_NULL");
    } else {
        const int currencyId = GG::CurrencyID.at(shopItem->currency - FirstGameCurrency);
        // The icon beside it names the currency.
        priceTxt.SetText(GiantNum::FromInteger(shopItem->currencyNum).NumText());
        LoadItemIcon(priceIcon, currencyId);
    }
    UpdateBought();
}

void ItemCell::UpdateBought() {
    if (sellOut) sellOut->SetActive(false);
    limitTxt->SetEnabled(shopItem->limit != 0);
    if (shopItem->limit == 0) return;

    const auto stock = GetModel<GoodsInventoryModel>()->GetGoodsDataT(shopItemId);
    if (!stock) return LogError(fmt::format("限量物品的信息没有取到  ID {}", shopItemId));
    limitTxt->SetText(fmt::format("{}/{}", stock->Count, shopItem->limit));
    if (stock->Count == 0) Disable();
}

void ItemCell::Disable() {
    buyBtn->SetInteractable(false);
    if (!sellOut && context.sellOut) {
        sellOut = SceneObject::Instantiate(*context.sellOut, &selfRect->Owner());
        sellOut->Require<engine::UiRect>().SetAnchoredPosition({0, 0});
    }
    if (sellOut) sellOut->SetActive(true);
}

void ItemCell::OnClickBuy() {
    const auto shop = GetSystem<BuyCallSystem>();
    shopItem->currency == RealMoney ? shop->BuyUseRealCurr(*shopItem) : shop->BuyUseVirtualCurr(*shopItem);
}

void ItemCell::OnClickIntroduce() {
    const float scale = engine::Canvas::RootOf(selfRect->Owner())->GetTransform().LocalScale().x;
    context.showIntroduce(selfRect->GetTransform().Position() + engine::UpAxis * (selfRect->Height() * scale),
                          introduction);
}

ShopGroup::ShopGroup(SceneObject& node, const ShopTemplate& shopTemplate, std::shared_ptr<ShopDataT> data,
                     const ShopCellContext& context)
    : shopData(std::move(data)),
      selfRect(node.Require<engine::UiRect>()),
      titleTxt(PartOf<MyText>(node, "TitleTxt")),
      refreshTimeTxt(PartOf<engine::Text>(node, "TitleTxt/refreshTimeTxt")),
      refreshBtn(refreshTimeTxt->Owner().GetComponentInChildren<engine::Button>()),
      content(node.Find("Content")),
      cellTemplate(content->Find("item")),
      context(context) {
    titleTxt->SetStringTemplateKey(std::to_string(shopTemplate.name));
    cellTemplate->SetActive(!shopData->GoodsArray.empty());
    AddCells(shopData->GoodsArray.size());
    refreshTimeTxt->Owner().SetActive(shopTemplate.refreshTimes > 0);
    refreshBtn->onClick.Add({this, &ShopGroup::OnClickRefresh});
    UpdateView();
}

void ShopGroup::UpdateView() {
    const std::vector<int>& goods = shopData->GoodsArray;
    AddCells(goods.size());
    for (std::size_t i = 0; i < itemCells.size(); ++i) {
        itemCells[i]->Owner().SetActive(i < goods.size());
        if (i < goods.size()) itemCells[i]->UpdateUI(goods[i]);
    }
    UpdateRefreshDate();
    refreshBtn->SetInteractable(shopData->RefreshCount != 0);
}

void ShopGroup::AddCells(std::size_t count) {
    while (itemCells.size() < count) {
        if (itemCells.empty()) {
            itemCells.push_back(std::make_unique<ItemCell>(*cellTemplate, context));
            continue;
        }
        SceneObject& copy = SceneObject::Instantiate(*cellTemplate, content.Get());
        // The first cell may be sold out, and the copy's good is not.
        if (SceneObject* marker = context.sellOut ? copy.Find(context.sellOut->Name()) : nullptr) {
            marker->SetActive(false);
            engine::Destroy(*marker);
        }
        itemCells.push_back(std::make_unique<ItemCell>(copy, context));
    }
}

void ShopGroup::UpdateBoughtView() {
    for (const auto& cell : itemCells) cell->UpdateBought();
}

void ShopGroup::UpdateRefreshDate() {
    refreshTimeTxt->SetText(engine::FormatText(GameUtil::GetLanguage("shop_redraws"), shopData->RefreshCount));
}

void ShopGroup::SetHeight() {
    engine::RebuildLayoutNow(*content);
    const float height =
        titleTxt->Owner().Require<engine::UiRect>().Height() + content->Require<engine::UiRect>().Height();
    Velmora::UIRectExtension::SetSizeHeight(*selfRect, height);
}

void ShopGroup::OnClickRefresh() {
    SendCommand(RefreshShopGoodsCMD(shopData->Id, true));
    UpdateView();
}

}  // namespace torvane
