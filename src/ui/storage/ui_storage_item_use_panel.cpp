/*
 * Lets the player pick a count between 1 and the number held, then uses that many items and opens
 * the rewards. The buttons change `_curUseCount` and leave it to `RefreshCount` to bring it into
 * range and show it; `OnUpdate` repeats the step of a held button.
 */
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
    fields.Inherit<BasePanel>().Add("countText", &Self::countText);
    fields.Add("_space", &Self::_space);
    fields.Handler("OnClickMaxBtn", &Self::OnClickMaxBtn).Handler("OnClickNumBtn", &Self::OnClickNumBtn);
    fields.Handler("OnPressUp", &Self::OnPressUp).Handler("OnClickUseBtn", &Self::OnClickUseBtn);
}

void UIStorageItemUsePanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    _listItemData = std::any_cast<engine::Ref<UIStorageItem>>(data);
    RefreshCount();
}

void UIStorageItemUsePanel::RefreshCount() {
    const int held = _listItemData->ItemData->Count.Value();
    // With 5 held, a count of 7 becomes 5 and a count of -7 becomes 1.
    _curUseCount = _curUseCount <= 0 ? 1 : std::min(_curUseCount, held);
    countText->SetText(fmt::format("{}/{}", _curUseCount, held));
}

void UIStorageItemUsePanel::OnClickMaxBtn() {
    _curUseCount = _listItemData->ItemData->Count.Value();
    RefreshCount();
}

void UIStorageItemUsePanel::OnClickNumBtn(int num) {
    _pressBtnCount = num;
    _isPointerDown = true;
    // The sum is made in `double`, so a large step can't overflow an `int` before the conversion.
    _curUseCount = engine::ToInt(static_cast<double>(_curUseCount) + num);
    RefreshCount();
}

void UIStorageItemUsePanel::OnPressUp() {
    _isPointerDown = false;
    _pressBtnCount = 0;
    _curTime = 0;
}

void UIStorageItemUsePanel::OnUpdate() {
    if (!_isPointerDown) return;
    _curTime += engine::Time::DeltaTime();
    if (_curTime < _space) return;
    // Starting from zero again allows at most one step a frame, however long the frame was.
    _curTime = 0;
    OnClickNumBtn(_pressBtnCount);
}

void UIStorageItemUsePanel::OnClickUseBtn() {
    const UIGetItemsPanelData rewards{
        SendCommand(ItemUseCmd(_listItemData->tempData, _curUseCount, _listItemData->ItemData))};
    // The bag is refreshed after the command, so that it lists what is left.
    if (const auto bag = UIMgr::Instance().GetPanel<UIStoragePanel>()) bag->RefreshCurrentPage();
    // `rewards` is captured by value, since the callback may run after this method has returned.
    CloseSelfWithCallBack([rewards] { UIMgr::Instance().Open<UIGetItemsPanel>(rewards); });
}

}  // namespace torvane
