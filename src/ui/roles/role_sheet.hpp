#pragma once

#include "ui/core/base_panel.hpp"
#include "ui/roles/ui_role_card.hpp"
#include "ui/roles/ui_role_skill_list.hpp"

namespace torvane {

/// The base of the screens that present one role: its card, name, values and work skills.
class RoleSheet : public BasePanel {
public:
    static void Describe(engine::Fields<RoleSheet>& fields);

protected:
    /// The card, the name and the skills.
    void InitRoleInfo();
    /// The values.
    void RefreshInfo();

    std::shared_ptr<CharacterFullAttribute> _curRoleData;
    engine::Ref<UIRoleSkillList> roleSkillList;
    engine::Ref<engine::Text> incomeText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> powerText;

private:
    engine::Ref<UIRoleCard> roleCard;
    engine::Ref<engine::Text> roleName;
    engine::Ref<engine::Text> speedText;
};

}  // namespace torvane
