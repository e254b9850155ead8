#include "ui/roles/ui_role_detail_panel.hpp"

#include "game/common/game_util.hpp"
#include "game/common/gg.hpp"
#include "game/roles/character_model.hpp"
#include "game/roles/role_commands.hpp"
#include "gamedata/tables/battle_tables.hpp"
#include "ui/core/number_text.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/core/ui_tweens.hpp"
#include "ui/main/ui_main_panel.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<UIRoleDetailPanel> registration;

}  // namespace

void UIRoleDetailPanel::Describe(engine::Fields<UIRoleDetailPanel>& fields) {
    using Self = UIRoleDetailPanel;
    fields.Inherit<RoleSheet>().Add("upgradeCostText", &Self::upgradeCostText);
    fields.Add("canUpgradeLvText", &Self::canUpgradeLvText).Add("upgradeText", &Self::upgradeText);
    fields.Add("btnDisable", &Self::btnDisable)
        .Add("topLevel", &Self::topLevel)
        .Add("previewImage", &Self::previewImage);
    fields.Add("leftBtn", &Self::leftBtn).Add("rightBtn", &Self::rightBtn);
    fields.Handler("OnClickUpgrade", &Self::OnClickUpgrade).Handler("OnClickUpgradeStar", &Self::OnClickUpgradeStar);
    fields.Handler("OnClickChunk1", &Self::OnClickChunk1).Handler("OnClickChunk10", &Self::OnClickChunk10);
    fields.Handler("OnClickChunkMax", &Self::OnClickChunkMax);
}

void UIRoleDetailPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    selection = std::any_cast<UIRoleDetailPanelData>(data);
    InitRoleData();
    InitPreview();
    FollowRole();
    RefreshUpgradeInfo();
    InitLeftRight();
    EnableMainTopPanel(true);
}

void UIRoleDetailPanel::OnClose(PanelCallback closeCallBack) {
    EnableMainTopPanel(false);
    BasePanel::OnClose(std::move(closeCallBack));
}

void UIRoleDetailPanel::OnObjectDestroyed() {
    if (preview) preview->ReleaseSelf();
}

void UIRoleDetailPanel::InitRoleData() {
    if (selection.CanShowLeftRight) {
        const auto& roles = selection.RoleList;
        curPage = static_cast<int>(std::ranges::find(roles, selection.SelectRoleId, &CharacterFullAttribute::ID) -
                                   roles.begin());
        curRoleData = roles.at(curPage);
    } else {
        curRoleData = GetModel<CharacterModel>()->GetOneCharacterFull(selection.SelectRoleId);
    }
    if (!curRoleData) throw std::invalid_argument(fmt::format("the role {} isn't owned", selection.SelectRoleId));
}

std::string UIRoleDetailPanel::ModelName() const {
    return RowOf<RoleTemplate>(curRoleData->ID)->model;
}

void UIRoleDetailPanel::InitPreview() {
    preview = engine::Ref(GameUtil::LoadTemplate("UI/Prefab/UIRolePreview"))->Require<UIRolePreview>();
    Log(std::to_string(curRoleData->ID));
    preview->InitData(ModelName(), *previewImage);
}

void UIRoleDetailPanel::FollowRole() {
    following.UnRegister();
    lastShown.reset();
    InitRoleInfo();
    following = curRoleData->IncomeLvAddition.RegisterWithInitValue({this, &UIRoleDetailPanel::RegisterRoleRefresh})
                    .UnRegisterWhenObjectDestroyed(*this);
}

void UIRoleDetailPanel::RegisterRoleRefresh(float income) {
    if (lastShown) {
        TryShowUpgradeEffect(*incomeText, HundredthsText(income - lastShown->income));
        TryShowUpgradeEffect(*powerText, std::to_string(curRoleData->ATK - lastShown->power));
        TryShowUpgradeEffect(*hpText, std::to_string(curRoleData->HP - lastShown->hp));
    }
    RefreshInfo();
    lastShown = {income, curRoleData->ATK, curRoleData->HP};
}

void UIRoleDetailPanel::TryShowUpgradeEffect(const engine::Text& over, std::string_view change) {
    upgradeText->SetText(fmt::format("+{}", change));
    engine::SceneObject& gain = engine::SceneObject::Instantiate(upgradeText->Owner(), over.Owner().Parent());
    const engine::Vec3 start = over.GetTransform().LocalPosition() + engine::Vec3(5, 5, 0);
    gain.GetTransform().SetLocalPosition(start);
    FloatAway(gain, start.y + 50);
}

void UIRoleDetailPanel::ChooseChunk(bool active, int levels) {
    if (!active) return;
    upgradeLvChunk = levels;
    RefreshUpgradeInfo();
}

void UIRoleDetailPanel::RefreshUpgradeInfo() {
    upgradeInfo = GetSystem<CharacterSystem>()->CalculateRoleUpgradeInfo(curRoleData->ID, upgradeLvChunk);
    std::string caption = upgradeInfo.cost ? GameUtil::GetLanguage("2015") : "Max";
    if (upgradeInfo.cost && upgradeLvChunk > 1) caption += fmt::format("+{}", upgradeInfo.levels);
    canUpgradeLvText->SetText(caption);
    upgradeCostText->SetText(upgradeInfo.cost ? upgradeInfo.cost->NumText() : "0");
    btnDisable->SetActive(upgradeInfo.levels == 0);
    // At the top level the button says so in the player's language, without a price.
    canUpgradeLvText->Owner().SetActive(upgradeInfo.cost.has_value());
    upgradeCostText->Owner().Parent()->SetActive(upgradeInfo.cost.has_value());
    topLevel->SetActive(!upgradeInfo.cost);
}

void UIRoleDetailPanel::OnClickUpgrade() {
    if (upgradeInfo.levels == 0) return;
    SendCommand(RoleUpgradeLvCmd(curRoleData->ID, *upgradeInfo.cost, upgradeInfo.levels));
    RefreshUpgradeInfo();
    // The new level may have raised a skill.
    roleSkillList->InitWorkSkill(*curRoleData);
}

void UIRoleDetailPanel::InitLeftRight() {
    leftBtn->onClick.Add(*this, [this] { Browse(-1); });
    rightBtn->onClick.Add(*this, [this] { Browse(1); });
    RefreshLeftRight();
}

void UIRoleDetailPanel::RefreshLeftRight() {
    leftBtn->Owner().SetActive(selection.CanShowLeftRight && curPage > 0);
    rightBtn->Owner().SetActive(selection.CanShowLeftRight && curPage + 1 < std::ssize(selection.RoleList));
}

void UIRoleDetailPanel::Browse(int step) {
    curRoleData = selection.RoleList.at(curPage + step);
    curPage += step;
    FollowRole();
    preview->RefreshRoleModel(ModelName());
    RefreshLeftRight();
    RefreshUpgradeInfo();
}

void UIRoleDetailPanel::EnableMainTopPanel(bool enable) const {
    const auto main = UIMgr::Instance().GetPanel<UIMainPanel>();
    if (main) main->SortPanelToTop(enable, sortingLayer + GG::UISortInitialValue::SortInterval);
}

}  // namespace torvane
