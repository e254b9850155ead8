/*
 * Keeps one badge in step with its room's data. Init looks up the room, starts following and
 * listens for two events; a room that isn't built leaves the badge hidden until RefreshState shows
 * it with the lock button. For a built room RefreshState binds the widgets to the room's values,
 * and from then on changes reach them through those bindings. Clicks go the other way, as a
 * command or as a panel to open.
 */
#include "ui/overlays/follow_ui_room.hpp"

#include "framework/core/timer_system.hpp"
#include "game/common/game_util.hpp"
#include "game/economy/room_commands.hpp"
#include "game/economy/room_system.hpp"
#include "game/economy/user_system.hpp"
#include "gamedata/tables/card_tables.hpp"
#include "ui/core/bar_share.hpp"
#include "ui/core/ui_mgr.hpp"
#include "ui/rooms/ui_build_room_panel.hpp"
#include "ui/rooms/ui_room_panel.hpp"

namespace torvane {
namespace {

using GameUtil::GetLanguage;
using GameUtil::LoadAtlasSprite;

constexpr float CoinEffectSeconds = 3;

const engine::RegisterComponents<FollowUIRoom> registration;

}  // namespace

void FollowUIRoom::Describe(engine::Fields<FollowUIRoom>& fields) {
    using Self = FollowUIRoom;
    fields.Inherit<FollowUIBase>().Add("circle", &Self::circle).Add("roleIcon", &Self::roleIcon);
    fields.Add("rewardBg", &Self::rewardBg).Add("incomeText", &Self::incomeText).Add("incomeBtn", &Self::incomeBtn);
    fields.Add("lockBtn", &Self::lockBtn).Add("circleBtn", &Self::circleBtn);
    fields.Add("canUpgradeTip", &Self::canUpgradeTip).Add("canUpgradeChunkTip", &Self::canUpgradeChunkTip);
    fields.Add("getMoneyParticle", &Self::getMoneyParticle).Add("LockRoomNameText", &Self::LockRoomNameText);
}

// May run again on a badge that already exists. An id missing from RoomDataDic throws here, before
// anything is followed.
void FollowUIRoom::Init(const CreatRoomFollowUIData& data) {
    _roomId = data.RoomId;
    _mData = GetSystem<RoomSystem>()->RoomDataDic.at(_roomId);
    ActiveByData();
    // Forces one placement even if the zoom hasn't changed since the last one.
    _isDirty = true;
    Follow(*data.FollowObject);
    RegisterEvent<torvane::ShowGetIncomeEffect>({this, &FollowUIRoom::ShowGetIncomeEffect})
        .UnRegisterWhenObjectDestroyed(*this);
    RegisterEvent<torvane::EnableGetIncomeFollow>({this, &FollowUIRoom::EnableGetIncomeFollow})
        .UnRegisterWhenObjectDestroyed(*this);
}

void FollowUIRoom::ActiveByData() {
    if (_mData->IsBuild.Value()) return RefreshState();
    Offset->Owner().SetActive(false);
}

void FollowUIRoom::RefreshState() {
    const bool isBuild = _mData->IsBuild.Value();
    Offset->Owner().SetActive(true);
    lockBtn->Owner().SetActive(!isBuild);
    if (!isBuild) return ShowLock();
    // The flag is set on the first pass, so later refreshes don't add the click handlers and
    // bindings a second time.
    if (!std::exchange(_register, true)) BindBuiltRoom();
}

void FollowUIRoom::ShowLock() {
    LoadAtlasSprite(*roleIcon, GG::AtlasName::MainPanel, "sy_bg19", true);
    incomeBtn->Owner().SetActive(false);
    // The lock can be shown more than once; without clearing, each click would open the panel
    // several times.
    lockBtn->onClick.RemoveAllListeners();
    lockBtn->onClick.Add({this, &FollowUIRoom::OpenUnlockOrRoom});
    const std::string name = GetLanguage(RowOf<RoomTemplate>(_roomId)->name);
    LockRoomNameText->SetText(engine::FormatText(GetLanguage("1025"), fmt::format("\n[{}]", name)));
}

void FollowUIRoom::BindBuiltRoom() {
    incomeBtn->onClick.Add({this, &FollowUIRoom::Collect});
    circleBtn->onClick.Add({this, &FollowUIRoom::OpenUnlockOrRoom});
    // An amount below 1 hides the button, so there is nothing to press until a whole unit is
    // waiting.
    Bind(_mData->TotalIncome, [this](GiantNum waiting) {
        incomeBtn->Owner().SetActive(waiting.Num() >= 1);
        incomeText->SetText(waiting.NumText());
    });
    // The target time is read at each tick, so a changed cycle length counts from the next tick
    // on.
    Bind(_mData->CurTime, [this](float time) { circle->SetFillAmount(BarShare(time, _mData->CurTarTime.Value())); });
    Bind(_mData->WorkerId, [this](int workerId) { ShowWorker(workerId); });
    Bind(_mData->CurAutoLv, [this](int) { ShowAutomation(); });
    Bind(GetSystem<UserSystem>()->UserData().Money, [this](GiantNum) { ShowUpgradeMarks(); });
    // An upgrade is paid for before the level rises, and the price with it.
    Watch(_mData->RoomLevel, [this] { ShowUpgradeMarks(); });
}

// Worker 0 means that nobody is assigned. It gets a fixed icon, as its id isn't looked up in the
// card table.
void FollowUIRoom::ShowWorker(int workerId) {
    const std::string icon = workerId == 0 ? "sy_bg17" : RowOf<CardInfoTemplate>(workerId)->iconSmall;
    LoadAtlasSprite(*roleIcon, GG::AtlasName::FollowRoleIcon, icon, true);
}

void FollowUIRoom::ShowAutomation() {
    LoadAtlasSprite(*circle, GG::AtlasName::MainPanel, _mData->IsAutomatic() ? "sy_bg09" : "sy_bg10");
    LoadAtlasSprite(*rewardBg, GG::AtlasName::MainPanel, _mData->IsAutomatic() ? "sy_bg06" : "sy_bg07");
}

// At most one mark shows: 0 levels shows neither, 1 the single mark, 2 or more the chunk mark.
void FollowUIRoom::ShowUpgradeMarks() {
    const int levels = GetSystem<RoomSystem>()->GetUpdateNextInfoForFollowUI(_roomId).levels;
    canUpgradeChunkTip->SetActive(levels > 1);
    canUpgradeTip->SetActive(levels == 1);
}

void FollowUIRoom::Collect() {
    SendCommand(RoomGetIncomeCmd(_roomId));
}

// Looks at the room when clicked, so the same handler serves the lock button and the circle.
void FollowUIRoom::OpenUnlockOrRoom() {
    if (_mData->IsBuild.Value()) {
        UIMgr::Instance().Open<UIRoomPanel>(_roomId);
    } else {
        UIMgr::Instance().Open<UIBuildRoomPanel>(_roomId);
    }
}

void FollowUIRoom::EnableGetIncomeFollow(const torvane::EnableGetIncomeFollow& event) {
    // A hide event that names room 3 sets Enable to false on the other badges, while badge 3 keeps
    // the value it had.
    if (event.Enable || event.RoomId != _roomId) Enable = event.Enable;
}

void FollowUIRoom::ShowGetIncomeEffect(const torvane::ShowGetIncomeEffect& event) {
    if (std::ranges::count(event.RoomIds, _roomId) == 0) return;
    auto& effect = engine::SceneObject::Instantiate(*getMoneyParticle, &Offset->Owner());
    effect.SetActive(true);
    GetSystem<Velmora::TimerSystem>()->AddDelayTask(
        CoinEffectSeconds,
        [effect = engine::Ref(effect)] {
            // The effect hangs under the badge and may be gone with it before the delay ends,
            // hence the check.
            if (effect) engine::Destroy(*effect);
        },
        false);
}

void FollowUIRoom::SetScale() {
    // While Offset is missing the dirty mark stays set, so the placement is made up for later.
    if (!Offset || (Camera->orthographicSize == Scale && !_isDirty)) return;
    PlaceOffset();
    _isDirty = false;
}

}  // namespace torvane
