#include "ui/rewards/ui_get_role_panel.hpp"

#include "game/roles/character_model.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<UIGetRolePanel> registration;

}  // namespace

void UIGetRolePanel::Describe(engine::Fields<UIGetRolePanel>& fields) {
    fields.Inherit<RoleSheet>().Handler("OnClickCloseBtn", &UIGetRolePanel::OnClickCloseBtn);
}

void UIGetRolePanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    const auto& given = std::any_cast<const UIGetRolePanelData&>(data);
    onClosed = given.callback;
    curRoleData = GetModel<CharacterModel>()->GetOneCharacterFull(given.roleId);
    InitRoleInfo();
    RefreshInfo();
}

void UIGetRolePanel::OnClickCloseBtn() {
    CloseSelf();
    if (onClosed) onClosed();
}

}  // namespace torvane
