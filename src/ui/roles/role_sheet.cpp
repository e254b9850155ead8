#include "ui/roles/role_sheet.hpp"

#include "game/common/game_util.hpp"

namespace torvane {

void RoleSheet::Describe(engine::Fields<RoleSheet>& fields) {
    fields.Inherit<BasePanel>().Add("roleCard", &RoleSheet::roleCard).Add("roleName", &RoleSheet::roleName);
    fields.Add("roleSkillList", &RoleSheet::roleSkillList).Add("incomeText", &RoleSheet::incomeText);
    fields.Add("hpText", &RoleSheet::hpText)
        .Add("powerText", &RoleSheet::powerText)
        .Add("speedText", &RoleSheet::speedText);
}

void RoleSheet::InitRoleInfo() {
    roleCard->Init(_curRoleData, nullptr);
    roleName->SetText(GameUtil::GetLanguage(RowOf<CardInfoTemplate>(_curRoleData->ID)->name));
    roleSkillList->InitWorkSkill(*_curRoleData);
}

void RoleSheet::RefreshInfo() {
    incomeText->SetText(engine::FormatText("x{0}", _curRoleData->IncomeLvAddition.Value()));
    powerText->SetText(std::to_string(_curRoleData->ATK));
    hpText->SetText(std::to_string(_curRoleData->HP));
    speedText->SetText(engine::FloatText(_curRoleData->MoveSpeed));
}

}  // namespace torvane
