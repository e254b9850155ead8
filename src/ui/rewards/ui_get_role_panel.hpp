#pragma once

#include "ui/core/base_panel.hpp"
#include "ui/roles/role_sheet.hpp"

namespace torvane {

struct UIGetRolePanelData {
    int roleId = 0;
    /// Runs when the player closes the screen.
    PanelCallback callback;
};

/// Presents a role that the player has just been given.
class UIGetRolePanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UIGetRolePanel>& fields);

    void OnInit(const std::any& data) override;
    void InitRoleInfo();
    void RefreshInfo();
    void OnClickCloseBtn();

private:
    engine::Ref<UIRoleCard> roleCard;
    engine::Ref<UIRoleSkillList> roleSkillList;
    engine::Ref<engine::Text> roleName;
    engine::Ref<engine::Text> incomeText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> powerText;
    engine::Ref<engine::Text> speedText;

    UIGetRolePanelData _getRolePanelData;
    std::shared_ptr<CharacterFullAttribute> _curRoleData;
};

}  // namespace torvane
