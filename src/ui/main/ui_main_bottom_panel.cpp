/*
 * Shows either the street or one full-screen panel, and marks the tab that was chosen. The role,
 * bag and shop handlers run the same steps: CloseLast, PlayAnim, then Open, whose result is kept
 * in _lastPanel for the next switch. The street handler opens nothing; it closes what is shown and
 * turns multi-touch back on, which CloseLast had turned off.
 */
#include "ui/main/ui_main_bottom_panel.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/platform/input.hpp"
#include "engine/scene/application.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/roles/ui_role_grid_panel.hpp"
#include "ui/rooms/ui_room_panel.hpp"
#include "ui/shop/ui_shop_panel.hpp"
#include "ui/storage/ui_storage_panel.hpp"

namespace torvane {
namespace {

constexpr float SlideSeconds = 0.2f;

const engine::RegisterComponents<UIMainBottomPanel> registration;

void ShowSelected(const engine::SceneObject& tab, bool selected) {
    tab.Child(0).SetActive(selected);
    tab.Child(1).SetActive(!selected);
}

}  // namespace

void UIMainBottomPanel::Describe(engine::Fields<UIMainBottomPanel>& fields) {
    using Self = UIMainBottomPanel;
    fields.Inherit<BasePanel>().Add("btnAnimTrans", &Self::btnAnimTrans);
    fields.Add("lastSelectBtn", &Self::lastSelectBtn).Add("roleBtnRoot", &Self::roleBtnRoot);
    fields.Handler("OnClickStreetBtn", &Self::OnClickStreetBtn);
    // The name is overloaded, so the cast picks the version that takes a tab.
    fields.Handler("OnClickRoleBtn", static_cast<void (Self::*)(Tab)>(&Self::OnClickRoleBtn));
    fields.Handler("OnClickBagBtn", &Self::OnClickBagBtn).Handler("OnClickShopBtn", &Self::OnClickShopBtn);
}

void UIMainBottomPanel::OnClickStreetBtn(Tab btn) {
    engine::Input().SetMultiTouchEnabled(true);
    // A panel that has only hidden itself is still held by _lastPanel, but is inactive, so the
    // click goes on to the room screen.
    if (IsLastPanelShown()) {
        _lastPanel->CloseSelf();
    } else if (const auto roomPanel = UIMgr::Instance().GetPanel<UIRoomPanel>()) {
        roomPanel->OnClickClose();
    }
    PlayAnim(btn);
}

void UIMainBottomPanel::OnClickRoleBtn(Tab btn) {
    CloseLast();
    PlayAnim(btn);
    _lastPanel = UIMgr::Instance().Open<UIRoleGridPanel>();
}

void UIMainBottomPanel::OnClickBagBtn(Tab btn) {
    // Leaves before anything changes, so the open panel and the marked tab stay as they are.
    if (!engine::App().IsDevelopment()) return;
    CloseLast();
    PlayAnim(btn);
    _lastPanel = UIMgr::Instance().Open<UIStoragePanel>();
}

void UIMainBottomPanel::OnClickShopBtn(Tab btn) {
    if (!engine::App().IsDevelopment()) return;
    CloseLast();
    PlayAnim(btn);
    _lastPanel = UIMgr::Instance().Open<UIShopPanel>();
    if (!_lastPanel) return;
    // The shop hides in place of closing, so this may be the one from before, under a screen that has opened since.
    _lastPanel->Owner().SetActive(true);
    UIMgr::Instance().BringToFront(*_lastPanel);
}

void UIMainBottomPanel::CloseLast() {
    // Two fingers on a full-screen panel would zoom the map behind it.
    engine::Input().SetMultiTouchEnabled(false);
    if (_lastPanel) _lastPanel->CloseSelf();
}

void UIMainBottomPanel::PlayAnim(Tab btn) {
    // The old tab is cleared before the new one is marked. When the same tab is clicked twice both
    // are one object, and the other order would leave it looking unselected.
    ShowSelected(*lastSelectBtn, false);
    ShowSelected(*btn, true);
    lastSelectBtn = btn;
    // Only x comes from the tab; the marker keeps its own y and z.
    engine::Vec3 under = btnAnimTrans->GetTransform().Position();
    under.x = btn->GetTransform().Position().x;
    engine::TweenMove(*btnAnimTrans, under, SlideSeconds);
}

}  // namespace torvane
