/*
 * Looks up the role named in the opening data, fills the screen once through the shared role sheet
 * functions, and reports back through a callback when the player closes it.
 */
#include "ui/rewards/ui_get_role_panel.hpp"

#include "game/roles/character_model.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<UIGetRolePanel> registration;

}  // namespace

void UIGetRolePanel::Describe(engine::Fields<UIGetRolePanel>& fields) {
    using Self = UIGetRolePanel;
    fields.Inherit<BasePanel>().Add("roleCard", &Self::roleCard).Add("roleSkillList", &Self::roleSkillList);
    fields.Add("roleName", &Self::roleName).Add("incomeText", &Self::incomeText).Add("hpText", &Self::hpText);
    fields.Add("powerText", &Self::powerText).Add("speedText", &Self::speedText);
    fields.Handler("OnClickCloseBtn", &Self::OnClickCloseBtn);
}

void UIGetRolePanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    _getRolePanelData = std::any_cast<const UIGetRolePanelData&>(data);
    _curRoleData = GetModel<CharacterModel>()->GetOneCharacterFull(_getRolePanelData.roleId);
    // Goes before RefreshInfo: the card throws on a null role, while RefreshInfo would dereference
    // it.
    InitRoleInfo();
    RefreshInfo();
}

void UIGetRolePanel::InitRoleInfo() {
    ShowRoleSheet(_curRoleData, *roleCard, *roleName, *roleSkillList);
}

// Reads the values once without subscribing, so a later change to the role shows only when this is
// called again.
void UIGetRolePanel::RefreshInfo() {
    ShowRoleValues(*_curRoleData, *incomeText, *powerText, *hpText, *speedText);
}

void UIGetRolePanel::OnClickCloseBtn() {
    CloseSelf();
    // The callback is optional, and calling an empty one would throw.
    if (_getRolePanelData.callback) _getRolePanelData.callback();
}

}  // namespace torvane
