/*
 * Fills one row of the role picker for a room and passes its clicks on. A list row takes its entry
 * in Refresh, while the row of the present worker is given one by SetData and then needs a call of
 * RefreshData. Both ways end in RefreshData, which draws the row from `_data`. It also subscribes
 * to the role's income bonus and level, so the row follows later changes by itself. Assigning and
 * removing a worker go back to the panel held in the entry.
 */
#include "ui/rooms/ui_room_role_list_item.hpp"

#include "game/common/game_util.hpp"
#include "game/economy/room_system.hpp"
#include "game/roles/character_model.hpp"
#include "ui/core/number_text.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/roles/ui_role_detail_panel.hpp"
#include "ui/rooms/ui_room_role_list_panel.hpp"

namespace torvane {
namespace {

using GameUtil::GetLanguage;

const engine::RegisterComponents<UIRoomRoleListItem> registration;

}  // namespace

void UIRoomRoleListItem::Describe(engine::Fields<UIRoomRoleListItem>& fields) {
    using Self = UIRoomRoleListItem;
    fields.Add("uiRoleCard", &Self::uiRoleCard).Add("uiRoleSkillList", &Self::uiRoleSkillList);
    fields.Add("incomeCur", &Self::incomeCur).Add("isAuto", &Self::isAuto).Add("isAutoImage", &Self::isAutoImage);
    fields.Add("effectText", &Self::effectText).Add("effectRoot", &Self::effectRoot);
    fields.Add("disableTextGo", &Self::disableTextGo)
        .Add("assignBtn", &Self::assignBtn)
        .Add("isWorkingGo", &Self::isWorkingGo);
    fields.Handler("OnClickSign", &Self::OnClickSign).Handler("OnClickUnSign", &Self::OnClickUnSign);
}

void UIRoomRoleListItem::Refresh() {
    // The cast is unchecked, so the list must hold entries of this type, as the adapter's are.
    _data = std::static_pointer_cast<ScrollRoleListItemData>(Data());
    RefreshData();
    Owner().SetActive(true);
}

void UIRoomRoleListItem::SetData(std::shared_ptr<ScrollRoleListItemData> value) {
    _data = std::move(value);
    // RefreshData reads this flag to keep the assign button hidden, so SetData has to come first.
    isCurrentWorker = true;
    assignBtn->SetActive(false);
}

void UIRoomRoleListItem::RefreshData() {
    Owner().SetName(std::to_string(_data->RoleData->ID));
    uiRoleCard->Init(_data->RoleData, [this](int roleId) { OnClickRoleIcon(roleId); });
    InitSkill();
    InitAddition();
    InitAuto();
    InitJobDisc();
    assignBtn->SetActive(!_data->IsReverse && !isCurrentWorker);
    // -1 is the answer for a role that works in no room.
    _isWorking = GetSystem<RoomSystem>()->GetWorkerIsWorking(_data->RoleData->ID) != -1;
    isWorkingGo->SetActive(_isWorking);
}

void UIRoomRoleListItem::InitSkill() {
    uiRoleSkillList->Owner().SetActive(!_data->IsReverse);
    uiRoleSkillList->InitWorkSkill(*_data->RoleData, _data->RoomId, _data->JobId);
}

void UIRoomRoleListItem::InitAddition() {
    const auto show = [this] {
        const float factor = GetSystem<RoomSystem>()->GetRoomWorkerFinalAddition(_data->RoomId, _data->RoleData->ID);
        incomeCur->SetText("x" + HundredthsText(factor));
    };
    // The callback reads `_data` when it runs. A subscription left from the row's former role
    // would redraw the row on changes of a role it no longer shows.
    _registerAddition.UnRegister();
    _registerAddition =
        _data->RoleData->IncomeLvAddition.RegisterWithInitValue(show).UnRegisterWhenObjectDestroyed(*this);
}

void UIRoomRoleListItem::InitAuto() {
    const auto show = [this](int level) {
        // Reaching the target is enough: with a target of 10, level 9 gives "1024" and level 10
        // gives "1023".
        const bool automatic = level >= GetSystem<RoomSystem>()->GetRoomTargetAutoLv(_data->RoomId);
        isAuto->SetText(GetLanguage(automatic ? "1023" : "1024"));
        GameUtil::LoadAtlasSpriteFast(*isAutoImage, GG::AtlasName::Common, automatic ? "jzzp_bg18" : "jzzp_bg19");
        RefreshTimeEffect();
    };
    _registerAuto.UnRegister();
    _registerAuto = _data->RoleData->Level.RegisterWithInitValue(show).UnRegisterWhenObjectDestroyed(*this);
}

void UIRoomRoleListItem::RefreshTimeEffect() {
    const double speedUp =
        GetModel<CharacterModel>()->GetSkillEffectAdditionByRoom(_data->RoomId, _data->JobId, _data->RoleData->ID);
    effectRoot->SetActive(speedUp > 0);
    // Turns extra speed into time saved: a speedUp of 1 is twice as fast, 1 - 1/2 = 0.5, so
    // "-50%"; a speedUp of 3 gives "-75%".
    effectText->SetText(fmt::format("-{}%", engine::ToInt((1 - 1 / (speedUp + 1)) * 100)));
}

void UIRoomRoleListItem::InitJobDisc() {
    disableTextGo->Owner().SetActive(_data->IsReverse);
    if (!_data->IsReverse) return;
    const int job = _data->RoleData->jobId;
    // Job ids count from 1 and the sprites from 0, so job 2 is drawn with sprite 1.
    const std::string jobName = fmt::format("<sprite={}>{}", job - 1, GetLanguage(GG::GetStrIdByJobId(job)));
    disableTextGo->SetText(engine::FormatText(GetLanguage("1033"), jobName));
}

void UIRoomRoleListItem::OnClickSign() {
    _data->ListContent->SetWorkRoleId(*_data);
}

void UIRoomRoleListItem::OnClickUnSign() {
    _data->ListContent->CancelWorkRoleId();
}

void UIRoomRoleListItem::OnClickRoleIcon(int roleId) {
    UIMgr::Instance().Open<UIRoleDetailPanel>(UIRoleDetailPanelData{.SelectRoleId = roleId});
}

}  // namespace torvane
