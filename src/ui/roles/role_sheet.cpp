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
    roleCard->Init(curRoleData, nullptr);
    roleName->SetText(GameUtil::GetLanguage(RowOf<CardInfoTemplate>(curRoleData->ID)->name));
    roleSkillList->InitWorkSkill(*curRoleData);
}

void RoleSheet::RefreshInfo() {
    incomeText->SetText(engine::FormatText("x{0}", curRoleData->IncomeLvAddition.Value()));
    powerText->SetText(std::to_string(curRoleData->ATK));
    hpText->SetText(std::to_string(curRoleData->HP));
    speedText->SetText(engine::FloatText(curRoleData->MoveSpeed));
}

}  // namespace torvane
