/*
 * Lists the roles the player owns in a scrolling grid and opens the detail screen for the one that
 * is tapped. The panel hands itself to the adapter, which rebuilds its sorted role list and turns
 * each role into a scroll entry holding the role and a reference back to the panel. When a cell is
 * refreshed it reads its entry and sets up its card, whose click travels through the cell and that
 * reference to the panel. The panel then opens the detail screen with the same order the grid
 * shows.
 */
#include "ui/roles/ui_role_grid_panel.hpp"

#include "game/flow/room_screen_commands.hpp"
#include "game/roles/character_model.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/roles/ui_role_detail_panel.hpp"
#include "ui/rooms/ui_room_panel.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<UIRoleGridItem, UIRoleGridAdapter, UIRoleGridPanel> registration;

}  // namespace

void UIRoleGridItem::Describe(engine::Fields<UIRoleGridItem>& fields) {
    fields.Add("uiRoleCard", &UIRoleGridItem::uiRoleCard).Add("isInRoom", &UIRoleGridItem::isInRoom);
}

// The cast is unchecked. It holds because `RefreshOrder` fills the adapter with
// `ScrollRoleGridItemData` entries; another entry type would need its own cell class.
void UIRoleGridItem::Refresh() {
    SetData(std::static_pointer_cast<ScrollRoleGridItemData>(Data()));
    RefreshData();
    Owner().SetActive(!isInRoom);
}

void UIRoleGridItem::RefreshData() {
    Owner().SetName(std::to_string(_data->RoleData->ID));
    uiRoleCard->Init(_data->RoleData, [this](int roleId) { OnClickRoleIcon(roleId); });
}

void UIRoleGridItem::OnClickRoleIcon(int roleId) {
    _data->Content->OnSelectCard(*this, roleId);
}

void UIRoleGridAdapter::InitData(UIRoleGridPanel& panel) {
    _content = panel;
    RefreshOrder();
}

void UIRoleGridAdapter::RefreshOrder() {
    roleDataList.clear();
    for (const auto& [id, role] : GetModel<CharacterModel>()->GetAllCharacterFull()) roleDataList.push_back(role);
    // Sorts from high to low by quality, and by level only within one quality: (quality 3, level
    // 10), (4, 1), (3, 25) become (4, 1), (3, 25), (3, 10). Full ties keep the order in which the
    // model lists them.
    std::ranges::stable_sort(roleDataList, std::greater(),
                             [](const auto& role) { return std::pair(role->quality, role->Level.Value()); });

    std::vector<ORVIK::ScrollItemData> entries;
    for (const auto& role : roleDataList) {
        auto entry = std::make_shared<ScrollRoleGridItemData>();
        entry->RoleData = role;
        entry->Content = _content;
        entries.push_back(std::move(entry));
    }
    SetEntries(std::move(entries));
}

void UIRoleGridPanel::Describe(engine::Fields<UIRoleGridPanel>& fields) {
    fields.Inherit<BasePanel>().Add("roleGridAdapter", &UIRoleGridPanel::roleGridAdapter);
}

void UIRoleGridPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    InitInfo();
    SendCommand(EnableFullScreenPanelCmd(true));
}

void UIRoleGridPanel::OnClose(PanelCallback closeCallBack) {
    // With a room panel still present, full-screen mode has to outlast this screen, so it is
    // switched off only when there is none.
    if (!UIMgr::Instance().GetPanel<UIRoomPanel>()) SendCommand(EnableFullScreenPanelCmd(false));
    BasePanel::OnClose(std::move(closeCallBack));
}

void UIRoleGridPanel::OnSelectCard(UIRoleGridItem&, int selectedId) {
    _selectRoleId = selectedId;
    OnClickDetail();
}

void UIRoleGridPanel::OnClickDetail() {
    // The vector is copied but its pointers are shared: a later `RefreshOrder` doesn't disturb the
    // order being browsed, while both screens see the same role objects.
    UIMgr::Instance().Open<UIRoleDetailPanel>(
        UIRoleDetailPanelData{_selectRoleId, roleGridAdapter->roleDataList, true});
}

}  // namespace torvane
