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
    _getRolePanelData = std::any_cast<const UIGetRolePanelData&>(data);
    _curRoleData = GetModel<CharacterModel>()->GetOneCharacterFull(_getRolePanelData.roleId);
    InitRoleInfo();
    RefreshInfo();
}

void UIGetRolePanel::OnClickCloseBtn() {
    CloseSelf();
    if (_getRolePanelData.callback) _getRolePanelData.callback();
}

}  // namespace torvane
