#include "ui/roles/ui_role_upgrade_star_panel.hpp"

#include "game/roles/character_system.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<UIRoleUpgradeStarPanel> registration;

}  // namespace

void UIRoleUpgradeStarPanel::Describe(engine::Fields<UIRoleUpgradeStarPanel>& fields) {
    using Self = UIRoleUpgradeStarPanel;
    fields.Inherit<BasePanel>().Add("roleCard", &Self::roleCard).Add("cur", &Self::cur).Add("next", &Self::next);
    fields.Handler("OnClickUpgradeStar", &Self::OnClickUpgradeStar);
}

void UIRoleUpgradeStarPanel::Column::Describe(engine::Fields<Column>& fields) {
    fields.Add("level", &Column::level).Add("income", &Column::income);
    fields.Add("life", &Column::life).Add("attack", &Column::attack);
}

void UIRoleUpgradeStarPanel::Column::Show(const CharacterFullAttribute& role) const {
    level->SetText(std::to_string(role.Level.Value()));
    income->SetText(GiantNum(engine::FloatText(role.IncomeLvAddition.Value())).NumText());
    life->SetText(std::to_string(role.HP));
    attack->SetText(std::to_string(role.ATK));
}

void UIRoleUpgradeStarPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    _roleId = std::any_cast<int>(data);
    InitInfo();
}

void UIRoleUpgradeStarPanel::InitInfo() {
    roleCard->Init(_roleId, nullptr);
    cur.Show(*roleCard->RoleData());
    if (CharacterSystem::CanUpgradeStar(*roleCard->RoleData())) {
        next.Show(*GetSystem<CharacterSystem>()->GetNextStarCharacterFull(_roleId));
    }
}

}  // namespace torvane
