/*
 * Presents one role with its preview, values and upgrade controls, and lets the player browse a
 * list if the opening data allows it. OnInit settles the role first, as every later step reads it.
 * The values are redrawn by a subscription to the role's income bonus, which also floats the gains
 * over them. Upgrades work from a stored quote that is worked out anew after each purchase, choice
 * of chunk or change of role.
 */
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
    fields.Inherit<BasePanel>().Add("roleCard", &Self::roleCard).Add("roleSkillList", &Self::roleSkillList);
    fields.Add("roleName", &Self::roleName).Add("incomeText", &Self::incomeText).Add("hpText", &Self::hpText);
    fields.Add("powerText", &Self::powerText).Add("speedText", &Self::speedText);
    fields.Add("upgradeCostText", &Self::upgradeCostText);
    fields.Add("canUpgradeLvText", &Self::canUpgradeLvText).Add("upgradeText", &Self::upgradeText);
    fields.Add("btnDisable", &Self::btnDisable).Add("previewImage", &Self::previewImage);
    fields.Add("leftBtn", &Self::leftBtn).Add("rightBtn", &Self::rightBtn);
    fields.Handler("OnClickUpgrade", &Self::OnClickUpgrade).Handler("OnClickUpgradeStar", &Self::OnClickUpgradeStar);
    fields.Handler("OnClickChunk1", &Self::OnClickChunk1).Handler("OnClickChunk10", &Self::OnClickChunk10);
    fields.Handler("OnClickChunkMax", &Self::OnClickChunkMax);
}

void UIRoleDetailPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    _data = std::any_cast<UIRoleDetailPanelData>(data);
    InitRoleData();
    InitPreview();
    InitRoleInfo();
    RefreshUpgradeInfo();
    InitLeftRight();
    EnableMainTopPanel(true);
}

void UIRoleDetailPanel::OnClose(PanelCallback closeCallBack) {
    EnableMainTopPanel(false);
    BasePanel::OnClose(std::move(closeCallBack));
}

void UIRoleDetailPanel::OnObjectDestroyed() {
    // The preview is loaded without a parent, so it has to be released here. It is null if opening
    // failed before it was made.
    if (_uiRolePreview) _uiRolePreview->ReleaseSelf();
}

void UIRoleDetailPanel::InitRoleData() {
    if (_data.CanShowLeftRight) {
        const auto& roles = _data.RoleList;
        // With ids 7, 9 and 12 and 9 selected, the page is 1. An id that isn't in the list gives
        // the list's size, and at() then throws.
        _curPage =
            static_cast<int>(std::ranges::find(roles, _data.SelectRoleId, &CharacterFullAttribute::ID) - roles.begin());
        _curRoleData = roles.at(_curPage);
    } else {
        _curRoleData = GetModel<CharacterModel>()->GetOneCharacterFull(_data.SelectRoleId);
    }
    if (!_curRoleData) throw std::invalid_argument(fmt::format("the role {} isn't owned", _data.SelectRoleId));
}

std::string UIRoleDetailPanel::ModelName() const {
    return RowOf<RoleTemplate>(_curRoleData->ID)->model;
}

void UIRoleDetailPanel::InitPreview() {
    _uiRolePreview = engine::Ref(GameUtil::LoadTemplate("UI/Prefab/UIRolePreview"))->Require<UIRolePreview>();
    Log(std::to_string(_curRoleData->ID));
    _uiRolePreview->InitData(ModelName(), *previewImage);
}

void UIRoleDetailPanel::InitRoleInfo() {
    ShowRoleSheet(_curRoleData, *roleCard, *roleName, *roleSkillList);
    // The handler runs at once with the current value, which is what first fills in the values.
    following = _curRoleData->IncomeLvAddition.RegisterWithInitValue({this, &UIRoleDetailPanel::RegisterRoleRefresh})
                    .UnRegisterWhenObjectDestroyed(*this);
}

// Only the income bonus is watched; health and power are read along with it. A change to those
// alone isn't drawn until the bonus next changes.
void UIRoleDetailPanel::RegisterRoleRefresh(float income) {
    // A last health of -1 marks a role whose values haven't been shown yet, so there is nothing to
    // compare. Afterwards, power going from 120 to 135 floats "+15".
    if (_lastHp != -1) {
        TryShowUpgradeEffect(*incomeText, HundredthsText(income - _lastIncome));
        TryShowUpgradeEffect(*powerText, std::to_string(_curRoleData->ATK - _lastPower));
        TryShowUpgradeEffect(*hpText, std::to_string(_curRoleData->HP - _lastHp));
    }
    ShowRoleValues(*_curRoleData, *incomeText, *powerText, *hpText, *speedText);
    _lastIncome = income;
    _lastHp = _curRoleData->HP;
    _lastPower = _curRoleData->ATK;
}

// Writes the text into the template and then copies it. The copy shares the value's parent, so
// their local positions compare: over a value at y 100 it starts at 105 and heads for 155.
void UIRoleDetailPanel::TryShowUpgradeEffect(const engine::Text& over, std::string_view change) {
    upgradeText->SetText(fmt::format("+{}", change));
    engine::SceneObject& gain = engine::SceneObject::Instantiate(upgradeText->Owner(), over.Owner().Parent());
    const engine::Vec3 start = over.GetTransform().LocalPosition() + engine::Vec3(5, 5, 0);
    gain.GetTransform().SetLocalPosition(start);
    FloatAway(gain, start.y + 50);
}

void UIRoleDetailPanel::ChooseChunk(bool active, int levels) {
    if (!active) return;
    _upgradeLvChunk = levels;
    RefreshUpgradeInfo();
}

// No cost means that the role is at its top level. Otherwise a chunk above 1 also names the levels
// on offer: a chunk of 10 with 4 to be had adds "+4".
void UIRoleDetailPanel::RefreshUpgradeInfo() {
    _upgradeInfo = GetSystem<CharacterSystem>()->CalculateRoleUpgradeInfo(_curRoleData->ID, _upgradeLvChunk);
    std::string caption = GameUtil::GetLanguage(_upgradeInfo.cost ? "2015" : "role_top_level");
    if (_upgradeInfo.cost && _upgradeLvChunk > 1) caption += fmt::format("+{}", _upgradeInfo.levels);
    canUpgradeLvText->SetText(caption);
    upgradeCostText->SetText(_upgradeInfo.cost ? _upgradeInfo.cost->NumText() : "0");
    btnDisable->SetActive(_upgradeInfo.levels == 0);
}

void UIRoleDetailPanel::OnClickUpgrade() {
    if (_upgradeInfo.levels == 0) return;
    // Sends exactly the cost and levels that are on display. The refresh after it replaces the
    // spent quote, so the next click doesn't pay the old price.
    SendCommand(RoleUpgradeLvCmd(_curRoleData->ID, *_upgradeInfo.cost, _upgradeInfo.levels));
    RefreshUpgradeInfo();
    // The new level may have raised a skill.
    roleSkillList->InitWorkSkill(*_curRoleData);
}

void UIRoleDetailPanel::InitLeftRight() {
    leftBtn->onClick.Add(*this, [this] { Browse(-1); });
    rightBtn->onClick.Add(*this, [this] { Browse(1); });
    RefreshLeftRight();
}

// Of three roles, the first shows only the right arrow, the second both and the last only the
// left, which keeps Browse inside the list.
void UIRoleDetailPanel::RefreshLeftRight() {
    leftBtn->Owner().SetActive(_data.CanShowLeftRight && _curPage > 0);
    rightBtn->Owner().SetActive(_data.CanShowLeftRight && _curPage + 1 < std::ssize(_data.RoleList));
}

void UIRoleDetailPanel::Browse(int step) {
    // Reset before InitRoleInfo, whose subscription reports at once; otherwise the difference
    // between two roles would float up as a gain.
    _lastHp = -1;
    _curPage += step;
    // Lets go of the role being left, so that its changes no longer redraw the panel.
    following.UnRegister();
    _curRoleData = _data.RoleList.at(_curPage);
    InitRoleInfo();
    _uiRolePreview->RefreshRoleModel(ModelName());
    RefreshLeftRight();
    RefreshUpgradeInfo();
}

void UIRoleDetailPanel::EnableMainTopPanel(bool enable) const {
    const auto main = UIMgr::Instance().GetPanel<UIMainPanel>();
    if (!main) return;
    // Lifts the main panel one interval above this one while it is open; OnClose puts it back at
    // the ground order.
    if (enable) return main->SortPanelToTop(true, sortingLayer + GG::UISortInitialValue::SortInterval);
    main->SortPanelToTop(false, GG::UISortInitialValue::GroundStartSort);
}

}  // namespace torvane
