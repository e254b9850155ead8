/*
 * Fills widgets that the caller owns and keeps no state. The values stand apart from the sheet so
 * that they can be redrawn without setting up the card again.
 */
#include "ui/roles/role_sheet.hpp"

#include "game/common/game_util.hpp"

namespace torvane {

void ShowRoleSheet(const std::shared_ptr<CharacterFullAttribute>& role, UIRoleCard& roleCard, engine::Text& roleName,
                   UIRoleSkillList& roleSkillList) {
    // Goes first because the card rejects a null role, which the next line dereferences. It gets
    // no click listener.
    roleCard.Init(role, nullptr);
    roleName.SetText(GameUtil::GetLanguage(RowOf<CardInfoTemplate>(role->ID)->name));
    roleSkillList.InitWorkSkill(*role);
}

void ShowRoleValues(const CharacterFullAttribute& role, engine::Text& incomeText, engine::Text& powerText,
                    engine::Text& hpText, engine::Text& speedText) {
    incomeText.SetText(engine::FormatText("x{0}", role.IncomeLvAddition.Value()));
    powerText.SetText(std::to_string(role.ATK));
    hpText.SetText(std::to_string(role.HP));
    speedText.SetText(engine::FloatText(role.MoveSpeed));
}

}  // namespace torvane
