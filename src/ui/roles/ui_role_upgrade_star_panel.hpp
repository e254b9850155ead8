#pragma once

#include "ui/core/base_panel.hpp"
#include "ui/roles/ui_role_card.hpp"

namespace torvane {

/// Sets a role's values beside those that one more star would give it. It is opened with the role's id.
class UIRoleUpgradeStarPanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UIRoleUpgradeStarPanel>& fields);

    void OnInit(const std::any& data) override;
    void InitInfo();
    void OnClickUpgradeStar() {}

private:
    /// Fills the four texts of one side: the role as it is, or with one more star.
    static void ShowValues(const CharacterFullAttribute& role, engine::Text& level, engine::Text& income,
                           engine::Text& life, engine::Text& attack);

    engine::Ref<UIRoleCard> roleCard;
    engine::Ref<engine::Text> levelCur;
    engine::Ref<engine::Text> levelNext;
    engine::Ref<engine::Text> incomeCur;
    engine::Ref<engine::Text> incomeNext;
    engine::Ref<engine::Text> lifeCur;
    engine::Ref<engine::Text> lifeNext;
    engine::Ref<engine::Text> attackCur;
    engine::Ref<engine::Text> attackNext;
    int _roleId = 0;
};

}  // namespace torvane
