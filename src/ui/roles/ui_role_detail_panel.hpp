#pragma once

#include <vector>

#include "game/roles/character_system.hpp"
#include "ui/core/base_panel.hpp"
#include "ui/roles/role_sheet.hpp"
#include "ui/roles/ui_role_preview.hpp"

namespace torvane {

/// Which role the detail screen opens on, and which others it can move to.
struct UIRoleDetailPanelData {
    int SelectRoleId = 0;
    /// The roles to browse; the selected one is among them.
    std::vector<std::shared_ptr<CharacterFullAttribute>> RoleList;
    bool CanShowLeftRight = false;
};

/// One role, with its live model and the controls that level it up.
class UIRoleDetailPanel final : public BasePanel {
public:
    static void Describe(engine::Fields<UIRoleDetailPanel>& fields);

    void OnInit(const std::any& data) override;
    void OnClose(PanelCallback closeCallBack) override;

    void OnClickUpgrade();
    void OnClickUpgradeStar() {}
    void OnClickChunk1(bool active) { ChooseChunk(active, 1); }
    void OnClickChunk10(bool active) { ChooseChunk(active, 10); }
    void OnClickChunkMax(bool active) { ChooseChunk(active, 1000); }

private:
    void OnObjectDestroyed() override;
    void InitRoleData();
    void InitPreview();
    /// The card, the name and the skills, and the values from now on.
    void InitRoleInfo();
    void RegisterRoleRefresh(float income);
    void TryShowUpgradeEffect(const engine::Text& over, std::string_view change);
    void ChooseChunk(bool active, int levels);
    void RefreshUpgradeInfo();
    void InitLeftRight();
    void RefreshLeftRight();
    void Browse(int step);
    void EnableMainTopPanel(bool enable) const;
    std::string ModelName() const;

    engine::Ref<UIRoleCard> roleCard;
    engine::Ref<UIRoleSkillList> roleSkillList;
    engine::Ref<engine::Text> roleName;
    engine::Ref<engine::Text> incomeText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> powerText;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> upgradeCostText;
    engine::Ref<engine::Text> canUpgradeLvText;
    engine::Ref<engine::Text> upgradeText;
    engine::Ref<engine::SceneObject> btnDisable;
    engine::Ref<engine::RawImage> previewImage;
    engine::Ref<engine::Button> leftBtn;
    engine::Ref<engine::Button> rightBtn;

    UIRoleDetailPanelData _data;
    std::shared_ptr<CharacterFullAttribute> _curRoleData;
    int _curPage = 0;
    int _upgradeLvChunk = 1;
    RoleUpgradeInfo _upgradeInfo;
    engine::Ref<UIRolePreview> _uiRolePreview;
    /// The values shown last. `_lastHp` is -1 until this role has been shown, so that browsing floats no gains.
    int _lastHp = -1;
    int _lastPower = -1;
    float _lastIncome = -1;
    Velmora::IUnRegister following;
};

}  // namespace torvane
