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
    /// The texts of one side: the role as it is, or with one more star.
    struct Column {
        static void Describe(engine::Fields<Column>& fields);
        void Show(const CharacterFullAttribute& role) const;

        engine::Ref<engine::Text> level;
        engine::Ref<engine::Text> income;
        engine::Ref<engine::Text> life;
        engine::Ref<engine::Text> attack;
    };

    engine::Ref<UIRoleCard> roleCard;
    Column cur;
    Column next;
    int _roleId = 0;
};

}  // namespace torvane
