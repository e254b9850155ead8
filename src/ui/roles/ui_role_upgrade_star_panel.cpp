/*
 * Shows a role's level, income, life and attack in two columns, now and after one more star.
 * Opening the panel stores the role's id and sets up the card, which then supplies the role for
 * the first column. The second column is computed by the character system, and only for a role
 * that can still gain a star.
 */
#include "ui/roles/ui_role_upgrade_star_panel.hpp"

#include "game/roles/character_system.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<UIRoleUpgradeStarPanel> registration;

}  // namespace

void UIRoleUpgradeStarPanel::Describe(engine::Fields<UIRoleUpgradeStarPanel>& fields) {
    using Self = UIRoleUpgradeStarPanel;
    fields.Inherit<BasePanel>().Add("roleCard", &Self::roleCard);
    fields.Add("levelCur", &Self::levelCur).Add("levelNext", &Self::levelNext);
    fields.Add("incomeCur", &Self::incomeCur).Add("incomeNext", &Self::incomeNext);
    fields.Add("lifeCur", &Self::lifeCur).Add("lifeNext", &Self::lifeNext);
    fields.Add("attackCur", &Self::attackCur).Add("attackNext", &Self::attackNext);
    fields.Handler("OnClickUpgradeStar", &Self::OnClickUpgradeStar);
}

// Both columns pass through here, which keeps their formats alike. The income goes through
// `GiantNum` to get the same notation as other large amounts, while the rest are plain numbers.
void UIRoleUpgradeStarPanel::ShowValues(const CharacterFullAttribute& role, engine::Text& level, engine::Text& income,
                                        engine::Text& life, engine::Text& attack) {
    level.SetText(std::to_string(role.Level.Value()));
    income.SetText(GiantNum(engine::FloatText(role.IncomeLvAddition.Value())).NumText());
    life.SetText(std::to_string(role.HP));
    attack.SetText(std::to_string(role.ATK));
}

void UIRoleUpgradeStarPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    // The data must hold exactly an `int`; any other type makes `any_cast` throw.
    _roleId = std::any_cast<int>(data);
    InitInfo();
}

void UIRoleUpgradeStarPanel::InitInfo() {
    // The card has to be set up first, because the lines below take the role from it instead of
    // looking it up again.
    roleCard->Init(_roleId, nullptr);
    ShowValues(*roleCard->RoleData(), *levelCur, *incomeCur, *lifeCur, *attackCur);
    // For a role that can't gain a star, the four texts of the second column are not written.
    if (CharacterSystem::CanUpgradeStar(*roleCard->RoleData())) {
        ShowValues(*GetSystem<CharacterSystem>()->GetNextStarCharacterFull(_roleId), *levelNext, *incomeNext, *lifeNext,
                   *attackNext);
    }
}

}  // namespace torvane
