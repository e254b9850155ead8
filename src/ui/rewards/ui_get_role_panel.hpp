#pragma once

#include "ui/roles/role_sheet.hpp"

namespace torvane {

struct UIGetRolePanelData {
    int roleId = 0;
    /// Runs when the player closes the screen.
    PanelCallback callback;
};

/// Presents a role that the player has just been given.
class UIGetRolePanel final : public RoleSheet {
public:
    static void Describe(engine::Fields<UIGetRolePanel>& fields);

    void OnInit(const std::any& data) override;
    void OnClickCloseBtn();

private:
    UIGetRolePanelData _getRolePanelData;
};

}  // namespace torvane
