/*
 * Keeps the screen of one room in step with its data, and sends the player's upgrades. `InitInfo`
 * binds texts and bars to the room's level, worker, automation, income and cycle, so changes made
 * elsewhere reach the screen without a call. Changes of money or worker, and the choice of upgrade
 * size, recompute `_upgradeInfo`, which feeds the preview, the button and the upgrade command. A
 * change of worker also saves the old figures and compares them with the new ones at the next
 * update, to open the tips.
 */
#include "ui/rooms/ui_room_panel.hpp"

#include "framework/core/timer_system.hpp"
#include "game/common/game_util.hpp"
#include "game/economy/room_commands.hpp"
#include "game/economy/user_system.hpp"
#include "game/flow/room_screen_commands.hpp"
#include "game/flow/shell/game_setting.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/core/ui_tweens.hpp"
#include "ui/rooms/ui_room_role_list_panel.hpp"

namespace torvane {
namespace {

using GameUtil::GetLanguage;

const engine::RegisterComponents<UIRoomPanel> registration;

}  // namespace

void UIRoomPanel::Describe(engine::Fields<UIRoomPanel>& fields) {
    using Self = UIRoomPanel;
    fields.Inherit<BasePanel>().Add("title", &Self::title).Add("roomDisc", &Self::roomDisc);
    fields.Add("levelCur", &Self::levelCur).Add("levelNext", &Self::levelNext);
    fields.Add("levelBar", &Self::levelBar).Add("levelBarNext", &Self::levelBarNext);
    fields.Add("incomeCur", &Self::incomeCur).Add("incomeNext", &Self::incomeNext);
    fields.Add("incomeTime", &Self::incomeTime).Add("incomeUpgrade", &Self::incomeUpgrade);
    fields.Add("isAuto", &Self::isAuto).Add("isAutoImage", &Self::isAutoImage);
    fields.Add("autoDiscRoot", &Self::autoDiscRoot).Add("autoDiscText", &Self::autoDiscText);
    fields.Add("uiRoleCard", &Self::uiRoleCard).Add("uiRoleCardEmpty", &Self::uiRoleCardEmpty);
    fields.Add("upgradeBtn", &Self::upgradeBtn).Add("upgradeFreezeBtn", &Self::upgradeFreezeBtn);
    fields.Add("upgradeCost", &Self::upgradeCost).Add("selectToggle", &Self::selectToggle);
    fields.Add("jobIcon", &Self::jobIcon).Add("jobIconHead", &Self::jobIconHead).Add("itemIcon", &Self::itemIcon);
    fields.Handler("OnClickUpgrade", &Self::OnClickUpgrade).Handler("OnClickRole", &Self::OnClickRole);
    fields.Handler("OnClickOneLv", &Self::OnClickOneLv).Handler("OnClickMaxLv", &Self::OnClickMaxLv);
    fields.Handler("OnClickAuto", &Self::OnClickAuto).Handler("OnClickClose", &Self::OnClickClose);
}

void UIRoomPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    _roomId = std::any_cast<int>(data);
    SendCommand(EnableRoomPanelCmd(_roomId, true));
    _roomTemplate = RowOf<RoomTemplate>(_roomId);
    // The room's data and the batch size must be in place before `InitInfo`: its callbacks read
    // the one, and `SetBar` divides by the other.
    _roomData = GetSystem<RoomSystem>()->RoomDataDic.at(_roomId);
    _chunkSize = GetSystem<RoomSystem>()->ChunkSize;
    InitInfo();
    // Comes last because switching the toggle can lead to `ChooseOption`, which recomputes the
    // upgrade from the room's data.
    SetLastSelect();
}

void UIRoomPanel::InitInfo() {
    const auto& row = _roomTemplate;
    autoDiscText->SetText(engine::FormatText(GetLanguage("1039"), _roomData->TarAutoLv));
    roomDisc->SetText(GetLanguage(row->Disc));
    title->SetText(GetLanguage(row->name));

    Bind(_roomData->RoomLevel, [this](int level) {
        levelCur->SetText(fmt::format("lv.{}", level));
        SetBar(*levelBar, level, 0);
    });
    Bind(_roomData->WorkerId, [this](int workerId) { ShowWorker(workerId); });
    Bind(_roomData->CurAutoLv, [this](int) { ShowAutomation(); });
    // The refresh waits for the next update, so that it reads the models after whatever changed
    // the money has finished. Several changes in one frame just repeat the same calculation.
    Watch(GetSystem<UserSystem>()->UserData().Money, [this] { AtNextUpdate(&UIRoomPanel::RefreshNextByCurMoney); });
    Bind(_roomData->CurIncome, [this](GiantNum income) {
        incomeCur->SetText(income.NumText());
        // The effect compares the new income with `_lastRoomUpgradeIncome`, so it must run before
        // that is overwritten.
        ShowFlyEffect();
        _lastRoomUpgradeIncome = income;
    });
    // A worker who is levelled from this screen's list can shorten the cycle without being replaced.
    Bind(_roomData->CurTarTime,
         [this](float seconds) { incomeTime->SetText(fmt::format("{:.2f}{}", seconds, GetLanguage("17"))); });

    for (const auto& icon : {jobIcon, jobIconHead}) {
        GameUtil::LoadAtlasSprite(*icon, GG::AtlasName::Common, GG::GetJobIconPathById(row->roomType));
    }
    GameUtil::LoadAtlasSprite(*itemIcon, GG::AtlasName::RoomPanel, row->ItemIcon);
}

// A worker id of 0 means that the room has no worker, and the empty card is shown instead.
void UIRoomPanel::ShowWorker(int workerId) {
    uiRoleCard->Owner().SetActive(workerId != 0);
    uiRoleCardEmpty->SetActive(workerId == 0);
    if (workerId != 0) uiRoleCard->Init(workerId, [this](int) { OnClickRole(); });
    // These are the figures from before the change. The cost must be saved before
    // `RefreshNextByCurMoney` replaces `_upgradeInfo`, or the tips would compare the new cost with
    // itself.
    _lastIncome = _roomData->CurIncome.Value();
    _lastTime = _roomData->CurTarTime.Value();
    _lastCost = _upgradeInfo.cost;
    RefreshNextByCurMoney();
    AtNextUpdate(&UIRoomPanel::AfterWorkerChange);
}

void UIRoomPanel::ShowAutomation() {
    // Saves the image's state before it is changed. The image is visible while the room is not
    // automatic, so `true` in `_lastAuto` means not automatic; the tips get both of their flags in
    // this sense.
    _lastAuto = isAutoImage->ActiveSelf();
    isAutoImage->SetActive(!_roomData->IsAutomatic());
    isAuto->SetText(GetLanguage(_roomData->IsAutomatic() ? "1023" : "1024"));
}

void UIRoomPanel::AfterWorkerChange() {
    const UIRoomTipsPanelData change{.LastIncome = _lastIncome,
                                     .CurIncome = _roomData->CurIncome.Value(),
                                     .LastCost = _lastCost,
                                     .CurCost = _upgradeInfo.cost,
                                     .LastTime = _lastTime,
                                     .CurTime = _roomData->CurTarTime.Value(),
                                     .LastAuto = _lastAuto,
                                     .CurAuto = isAutoImage->ActiveSelf()};
    // `exchange` returns `false` the first time, which is the worker shown on opening, and `true`
    // for each later change.
    if (std::exchange(_isFirstCalculate, true)) UIMgr::Instance().Open<UIRoomTipsPanel>(change);
    // A next worker of the same level won't pass through `ShowAutomation`.
    _lastAuto = change.CurAuto;
}

// Puts a step off to the next update. The task holds a bare `this`, so it is tied to the panel's
// life and dropped if the panel is destroyed first.
void UIRoomPanel::AtNextUpdate(void (UIRoomPanel::*step)()) {
    GetSystem<Velmora::TimerSystem>()
        ->AddFrameTask([this, step] { (this->*step)(); })
        .UnRegisterWhenObjectDestroyed(*this);
}

// Recomputes what the next upgrade gives and costs, for one level or for a batch. Zero levels
// means that no upgrade can be made now: the button stops reacting and its frozen look appears.
void UIRoomPanel::RefreshNextByCurMoney() {
    _upgradeInfo = GetSystem<RoomSystem>()->GetUpdateNextInfo(_roomId, _isChunk);
    incomeNext->SetText(_upgradeInfo.nextIncome.NumText());
    upgradeCost->SetText(_upgradeInfo.cost.NumText());
    levelNext->SetText(fmt::format("+{}", _upgradeInfo.levels));
    SetBar(*levelBarNext, _roomData->RoomLevel.Value(), _upgradeInfo.levels);
    upgradeBtn->SetInteractable(_upgradeInfo.levels != 0);
    upgradeFreezeBtn->SetActive(_upgradeInfo.levels == 0);
}

void UIRoomPanel::SetBar(engine::Image& bar, int curLv, int addLv) const {
    // Shows progress within the current batch. With batches of 30, level 47 fills 17/30; a preview
    // of 13 more levels fills 30/30. At level 60 the remainder is 0, and the bar starts again from
    // empty.
    bar.SetFillAmount(static_cast<float>(curLv % _chunkSize + addLv) / static_cast<float>(_chunkSize));
}

// Floats a copy of the text, leaving the original in place for the next gain. A rise from 120 to
// 150 floats a gain of 30; the first income after opening has nothing to compare with and floats
// nothing.
void UIRoomPanel::ShowFlyEffect() {
    // A weaker worker, or the same income again, is no gain to float as "+".
    if (!_lastRoomUpgradeIncome || _roomData->CurIncome.Value() <= *_lastRoomUpgradeIncome) return;
    const GiantNum gain = _roomData->CurIncome.Value() - *_lastRoomUpgradeIncome;
    incomeUpgrade->SetText("+" + gain.NumText());
    FloatAway(engine::SceneObject::Instantiate(incomeUpgrade->Owner(), incomeUpgrade->Owner().Parent()), 50);
}

void UIRoomPanel::SetLastSelect() {
    // Only a stored 1 changes anything. With 0, or nothing stored yet, the toggle and `_isChunk`
    // keep their starting state.
    if (GameSetting::GetConfig_Int(LastSelect, 0) == 1) selectToggle->SetOn(true);
}

void UIRoomPanel::ChooseOption(bool isOn, bool chunk) {
    // An option that is being switched off reports here too. Acting on it would put the wrong
    // choice into `_isChunk` and the preference.
    if (!isOn) return;
    _isChunk = chunk;
    RefreshNextByCurMoney();
    GameSetting::SetConfig(LastSelect, chunk ? 1 : 0);
}

void UIRoomPanel::OnClickUpgrade() {
    // Sends the very figures on display. Nothing is updated here: the new level, income and cost
    // come back through the bindings.
    SendCommand(RoomUpgradeCmd(_roomId, _upgradeInfo.nextIncome, _upgradeInfo.cost, _upgradeInfo.levels));
}

void UIRoomPanel::OnClickRole() {
    UIMgr::Instance().Open<UIRoomRoleListPanel>(_roomId);
}

void UIRoomPanel::OnClickClose() {
    // Undoes the command sent in `OnInit` for the same room, before the panel closes.
    SendCommand(EnableRoomPanelCmd(_roomId, false));
    CloseSelf();
}

}  // namespace torvane
