#include "ui/storage/ui_storage_item_use_panel.hpp"

#include "engine/core/clock.hpp"
#include "game/shop/item_commands.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/rewards/ui_get_items_panel.hpp"
#include "ui/storage/ui_storage_panel.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<UIStorageItemUsePanel> registration;

}  // namespace

void UIStorageItemUsePanel::Describe(engine::Fields<UIStorageItemUsePanel>& fields) {
    using Self = UIStorageItemUsePanel;
    fields.Inherit<BasePanel>().Add("countText", &Self::countText).Add("shownItem", &Self::shownItem);
    fields.Add("space", &Self::space);
    fields.Handler("OnClickMaxBtn", &Self::OnClickMaxBtn).Handler("OnClickNumBtn", &Self::OnClickNumBtn);
    fields.Handler("OnPressUp", &Self::OnPressUp).Handler("OnClickUseBtn", &Self::OnClickUseBtn);
}

void UIStorageItemUsePanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    shownItem->RefreshDataByOther(*std::any_cast<engine::Ref<UIStorageItem>>(data));
    RefreshCount();
}

void UIStorageItemUsePanel::RefreshCount() {
    const int held = shownItem->ItemData->Count.Value();
    curUseCount = curUseCount <= 0 ? 1 : std::min(curUseCount, held);
    countText->SetText(fmt::format("{}/{}", curUseCount, held));
}

void UIStorageItemUsePanel::OnClickMaxBtn() {
    curUseCount = shownItem->ItemData->Count.Value();
    RefreshCount();
}

void UIStorageItemUsePanel::OnClickNumBtn(int num) {
    heldStep = num;
    curUseCount = engine::ToInt(static_cast<double>(curUseCount) + num);
    RefreshCount();
}

void UIStorageItemUsePanel::OnPressUp() {
    heldStep = 0;
    heldTime = 0;
}

void UIStorageItemUsePanel::OnUpdate() {
    if (heldStep == 0) return;
    heldTime += engine::Time::DeltaTime();
    if (heldTime < space) return;
    heldTime = 0;
    OnClickNumBtn(heldStep);
}

void UIStorageItemUsePanel::OnClickUseBtn() {
    const UIGetItemsPanelData rewards{SendCommand(ItemUseCmd(shownItem->tempData, curUseCount, shownItem->ItemData))};
    if (const auto bag = UIMgr::Instance().GetPanel<UIStoragePanel>()) bag->RefreshCurrentPage();
    CloseSelfWithCallBack([rewards] { UIMgr::Instance().Open<UIGetItemsPanel>(rewards); });
}

}  // namespace torvane
