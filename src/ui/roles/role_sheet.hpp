#pragma once

#include "ui/roles/ui_role_card.hpp"
#include "ui/roles/ui_role_skill_list.hpp"

namespace torvane {

/// What each screen that presents one role shows of it, on that screen's own widgets: its card, name and work skills.
void ShowRoleSheet(const std::shared_ptr<CharacterFullAttribute>& role, UIRoleCard& roleCard, engine::Text& roleName,
                   UIRoleSkillList& roleSkillList);
/// Its values.
void ShowRoleValues(const CharacterFullAttribute& role, engine::Text& incomeText, engine::Text& powerText,
                    engine::Text& hpText, engine::Text& speedText);

}  // namespace torvane
