/*
 * Builds the shop's pages once from template objects, then keeps their cells, heights and
 * introduction box up to date. `OnStart` copies the scroll view for each page, fills the pages
 * with groups and then destroys the templates; later openings go through `OnEnabled`, which only
 * redraws the groups. Tabs and pages share one index, that of `Page`, and choosing a tab slides
 * its page into view. Heights are set by hand after a short delay, and again whenever a group
 * reports another number of cells. A cell's tap comes back through its group's callback to
 * `ShowIntroduce`, and drags or taps elsewhere hide the box.
 */
#include "ui/shop/ui_shop_panel.hpp"

#include "base/text/string_utils.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/grid_layout.hpp"
#include "engine/canvas/hit_test.hpp"
#include "engine/canvas/layout_element.hpp"
#include "engine/canvas/line_layout.hpp"
#include "engine/canvas/size_fitter.hpp"
#include "engine/canvas/toggle.hpp"
#include "engine/scene/destruction.hpp"
#include "framework/core/timer_system.hpp"
#include "framework/core/ui_rect_extension.hpp"
#include "game/shop/buy_call_system.hpp"
#include "game/shop/shop_commands.hpp"
#include "native/purchases/iap_system.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/shop/shop_group.hpp"
#include "ui/world/custom_camera_controller.hpp"

namespace torvane {
namespace {

using engine::SceneObject;
using engine::UiRect;
using namespace Velmora::UIRectExtension;

constexpr int CellsPerRow = 3;
constexpr float GroupHeightDelay = 0.1f;
/// Where the pages that aren't chosen wait.
constexpr float ParkedX = 2000;

const engine::RegisterComponents<UIShopPanel> registration;

}  // namespace

// Defined here, where `ShopGroup` is complete; the header only declares it, and destroying
// `_shopGroups` needs the whole type.
UIShopPanel::~UIShopPanel() = default;

void UIShopPanel::Describe(engine::Fields<UIShopPanel>& fields) {
    using Self = UIShopPanel;
    fields.Inherit<BasePanel>().Add("scrollPanel", &Self::scrollPanel).Add("goodsGroup", &Self::goodsGroup);
    fields.Add("drawGroup", &Self::drawGroup).Add("noAdsGroup", &Self::noAdsGroup).Add("vipGroup", &Self::vipGroup);
    fields.Add("sellOut", &Self::sellOut).Add("introduceRectTrans", &Self::introduceRectTrans);
    fields.Add("toggleGroup", &Self::toggleGroup).Add("selector", &Self::selector);
}

void UIShopPanel::OnEnabled() {
    RegisterEvent<RefreshAllCellUIEvent>({this, &UIShopPanel::RefreshAllCellUI}).UnRegisterWhenDisabled(*this);
    engine::TouchCamera& touch = *CustomCameraController::Instance()->touchCamera;
    touchListeners = {touch.clicked.Add({this, &UIShopPanel::ClickHideIntroduce}),
                      touch.dragStarted.Add({this, &UIShopPanel::DragHideIntroduce})};
    // On the first opening `OnStart` hasn't built the groups yet and does the first draw itself.
    if (!_initUI) return;
    SendCommand<UpdateShopCMD>();
    for (const auto& group : _shopGroups) group->UpdateView();
}

void UIShopPanel::OnDeactivate() {
    for (const engine::Connection& listener : touchListeners) listener.Disconnect();
    ItemCell::sellOut = nullptr;
}

// The order matters. The shop data is updated before the groups read it, and the marker's template
// is set before cells are built, since a cell may be sold out from its first draw. The templates
// are fitted before they are copied and destroyed only afterwards. All pages are parked before
// `RegisterToggle` brings the first one in.
void UIShopPanel::OnStart() {
    _shopModel = GetModel<ShopModel>();
    _goodsInModel = GetModel<GoodsInventoryModel>();
    SendCommand<UpdateShopCMD>();
    _shopTemplate = &RowsOf<ShopTemplate>();
    ItemCell::sellOut = sellOut;
    ScrollContentFitUI();
    InitScroll();
    _introTxt = introduceRectTrans->Owner().GetComponentInChildren<engine::Text>();
    ShowIntroduce(false);
    engine::Destroy(scrollPanel->Owner());
    engine::Destroy(*goodsGroup);
    HideAllScroll();
    RegisterToggle();
    LayOutGroupsSoon();
    _initUI = true;
}

void UIShopPanel::LayOutGroupsSoon() {
    // The groups' grids are laid out by then.
    GetSystem<Velmora::TimerSystem>()
        ->AddDelayTask(GroupHeightDelay, [this] { RefreshAllGroupHeight(); })
        .UnRegisterWhenObjectDestroyed(*this);
}

void UIShopPanel::ScrollContentFitUI() {
    auto& grid = engine::Ref(goodsGroup->Find("Content"))->Require<engine::GridLayout>();
    const auto& scroll = scrollPanel->Owner().Require<UiRect>();
    _scrollSize = {scroll.Width(), scroll.Height()};
    scrollPanel->Content().Owner().Require<engine::LayoutElement>().SetMin({-1, _scrollSize.y});
    _cellSize = grid.CellSize();
    // Three cells leave four gaps: left, right and two between. A view 650 wide with cells of 200
    // gives (650 - 600) / 4 = 12.5 as spacing, and 12 as the left padding once truncated. If the
    // cells leave no room, the template's own spacing stays.
    const float gap = (_scrollSize.x - CellsPerRow * _cellSize.x) / (CellsPerRow + 1);
    if (gap <= 0) return;
    grid.SetSpacing({gap, grid.Spacing().y});
    engine::Margins padding = grid.Padding();
    padding.left = std::trunc(gap);
    grid.SetPadding(padding);
}

void UIShopPanel::InitScroll() {
    for (auto& page : _scrollRects) {
        page =
            SceneObject::Instantiate(scrollPanel->Owner(), scrollPanel->Owner().Parent()).Require<engine::ScrollView>();
    }
    InitDrawGroup();
    InitVipAdsGroup();
    // Shops of type 1 go to the goods page and those of type 2 to the gems page; other types get
    // no group. The pages must exist by now, as each group is created inside its page's content.
    for (const auto& shop : *_shopTemplate) {
        if (shop->type == 1 || shop->type == 2) GenerateShopGroup(*shop, shop->type == 1 ? Goods : Gems);
    }
}

void UIShopPanel::InitDrawGroup() {
    drawGroup->SetParent(&ContentOf(Draws), engine::Keep::Local);
}

void UIShopPanel::InitVipAdsGroup() {
    const auto sku = SendQuery(ORVIK::GetSkuInfoQuery(std::string(BuyCallSystem::NO_ADS_IAP_ID)));
    for (const auto& offer : {noAdsGroup, vipGroup}) {
        offer->SetParent(&ContentOf(Offers), engine::Keep::Local);
        SceneObject& button = *engine::Ref(offer->Find("btnBuy"));
        button.Require<engine::Button>().onClick.Add(*this, [this] { GetSystem<BuyCallSystem>()->BuyNoAds(); });
        engine::Ref(button.GetComponentInChildren<engine::Text>())->SetText(sku ? sku->fullPrice : "000");
    }
}

void UIShopPanel::GenerateShopGroup(const ShopTemplate& shopTemp, int index) {
    const auto record = _shopModel->GetOneDateT(NumberIn(shopTemp.key));
    // A shop without a record gets no group, so `_shopGroups` may be shorter than the table.
    if (!record) return;
    SceneObject& node = SceneObject::Instantiate(*goodsGroup, &ContentOf(static_cast<Page>(index)));
    const ShowIntroduceAction showIntroduce = [this](bool show, std::optional<engine::Vec3> position,
                                                     std::string_view str) {
        ShowIntroduce(show, std::move(position), str);
    };
    auto& group = *_shopGroups.emplace_back(std::make_unique<ShopGroup>(node, shopTemp, record, showIntroduce));
    group.groupResized = [this] {
        // Once the pages are laid out by hand, a group with more or fewer rows has them laid out again, when its new
        // cells are laid out too.
        if (_heightsSet) LayOutGroupsSoon();
    };
}

void UIShopPanel::RegisterToggle() {
    for (int index = 0; index < toggleGroup->ChildCount(); ++index) {
        SceneObject& tab = toggleGroup->Child(index);
        tab.Require<engine::Toggle>().onValueChanged.Add(
            *this, [this, tab = engine::Ref(tab), index](bool isOn) { ToggleClick(*tab, index, isOn); });
    }
    toggleGroup->Child(Goods).Require<engine::Toggle>().SetOn(true);
    // If `SetOn` has already raised the event, `_currentSelect` is `Goods` and this call returns
    // at once; if the toggle was on before and stayed silent, this call shows the page.
    ToggleClick(toggleGroup->Child(Goods), Goods, true);
}

// Going from tab 1 to tab 3 takes two calls: the one with `isOn` false parks page 1, and the one
// with true moves the selector and brings in page 3. Only the latter changes `_currentSelect`.
void UIShopPanel::ToggleClick(SceneObject& tans, int index, bool isOn) {
    if (isOn) {
        if (std::exchange(_currentSelect, index) == index) return;
        selector->Owner().SetParent(&tans, engine::Keep::Local);
        selector->SetAnchoredPosition({0, 0});
    }
    ShowScroll(index, isOn);
    Log(fmt::format("TOggleClick {} isOn {} ", index, isOn ? "True" : "False"));
}

// A page is only moved sideways and stays active while parked.
void UIShopPanel::ShowScroll(int index, bool show) {
    AnchorPosX(_scrollRects.at(index)->Owner().Require<UiRect>(), show ? 0 : ParkedX);
}

void UIShopPanel::HideAllScroll() {
    for (int index = 0; index < PageCount; ++index) ShowScroll(index, false);
}

// Measures everything afresh, so it can run several times in a row when more than one group was
// resized. The groups get their heights first, because the pages' layout and the sum below build
// on them.
void UIShopPanel::RefreshAllGroupHeight() {
    _heightsSet = true;
    for (const auto& group : _shopGroups) group->SetHeight();
    for (const auto& page : _scrollRects) {
        SceneObject& content = page->Content().Owner();
        auto& layout = content.Require<engine::VerticalLayout>();
        // Switched off by an earlier run: the groups below one that changed must move.
        layout.SetEnabled(true);
        // The children keep the heights just given to them.
        layout.SetExpandHeight(false);
        engine::RebuildLayoutNow(content);
        layout.SetEnabled(false);
        // Both could otherwise put their own height in place of the one set by hand below.
        content.Require<engine::LayoutElement>().SetEnabled(false);
        content.Require<engine::SizeFitter>().SetEnabled(false);
        float height = 0;
        for (const SceneObject* child : content.Children()) height += child->Require<UiRect>().Height();
        // Room for the gaps between the groups and for the last row of cells, so the last group scrolls fully in.
        const auto children = static_cast<float>(content.ChildCount());
        // Two groups of 500 and 300 with cells 200 high and a spacing of 20 give 800 + 200 + 20 =
        // 1020.
        SetSizeHeight(content.Require<UiRect>(), height + _cellSize.y + layout.Spacing() * (children - 1));
        engine::RebuildLayoutNow(content);
    }
}

void UIShopPanel::RefreshAllCellUI(const RefreshAllCellUIEvent& /*e*/) {
    for (const auto& group : _shopGroups) group->UpdateBoughtView();
}

void UIShopPanel::ShowIntroduce(bool show, std::optional<engine::Vec3> position, std::string_view str) {
    introduceRectTrans->Owner().SetActive(show);
    // Hiding ends here, so it needs neither a text nor a point.
    if (!show) return;
    _introTxt->SetText(str);
    // Without a point or a camera to see it through, the box stays where it was.
    const engine::Ref<engine::Camera>& camera = UIMgr::Instance().UICamera;
    if (!position || !camera) return;
    // The point goes from the world to the screen and then into the panel's own space; only its y
    // is used, so the box keeps its x.
    const engine::Vec2 seen(camera->WorldToScreenPoint(*position));
    AnchorPosY(*introduceRectTrans, engine::ScreenToLocal(Owner().Require<UiRect>(), seen).y);
}

void UIShopPanel::DragHideIntroduce(engine::Vec2 /*position*/, bool /*isLongTap*/) {
    ShowIntroduce(false);
}

// A tap on a cell is left alone, or it could close the box that the same tap opens. Cells are told
// by name: "item" is the template's, and "Item_" begins the names given in development.
void UIShopPanel::ClickHideIntroduce(engine::Vec2 fingerPosition, bool, bool) {
    const auto isCell = [](const SceneObject* hit) {
        return ORVIK::StringUtils::CustomStartsWith(hit->Name(), "item") ||
               ORVIK::StringUtils::CustomStartsWith(hit->Name(), "Item");
    };
    _raycastResults = engine::UiHitsAt(fingerPosition);
    const bool onCell = std::ranges::any_of(_raycastResults, isCell);
    _raycastResults.clear();
    if (!onCell) ShowIntroduce(false);
}

}  // namespace torvane
