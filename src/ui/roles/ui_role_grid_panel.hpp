#pragma once

#include <vector>

#include "ui/core/base_panel.hpp"
#include "ui/core/game_list_adapter.hpp"
#include "ui/roles/ui_role_card.hpp"

namespace torvane {

class UIRoleGridPanel;

/// A role's cell in the crew's grid.
struct ScrollRoleGridItemData final : ORVIK::ScrollItemDataBase {
    std::shared_ptr<CharacterFullAttribute> RoleData;
    engine::Ref<UIRoleGridPanel> Content;
};

class UIRoleGridItem final : public ORVIK::ScrollListItem {
public:
    static void Describe(engine::Fields<UIRoleGridItem>& fields);

    void Refresh() override;
    void SetData(std::shared_ptr<ScrollRoleGridItemData> value) { _data = std::move(value); }
    void RefreshData();
    void OnClickRoleIcon(int roleId);

private:
    engine::Ref<UIRoleCard> uiRoleCard;
    /// The item hides itself while this is set.
    bool isInRoom = false;
    std::shared_ptr<ScrollRoleGridItemData> _data;
};

/// Lists the roles that the player owns, by quality and then by level.
class UIRoleGridAdapter final : public GameListAdapter {
public:
    void InitData(UIRoleGridPanel& panel);
    void RefreshOrder();

    /// In the order in which they are shown.
    std::vector<std::shared_ptr<CharacterFullAttribute>> roleDataList;

private:
    engine::Ref<UIRoleGridPanel> _content;
};

/// The screen of all the player's roles, from which a tap leads to a role's details.
class UIRoleGridPanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UIRoleGridPanel>& fields);

    void OnInit(const std::any& data) override;
    void OnClose(PanelCallback closeCallBack) override;

    void InitInfo() { roleGridAdapter->InitData(*this); }
    void OnSelectCard(UIRoleGridItem& gridItem, int selectedId);
    void OnClickDetail();
    void OnClickFight() {}

private:
    engine::Ref<UIRoleGridAdapter> roleGridAdapter;
    int _selectRoleId = 0;
};

}  // namespace torvane
