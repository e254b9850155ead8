#include "ui/overlays/follow_ui_room.hpp"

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
    fields.Add("getMoneyParticle", &Self::getMoneyParticle).Add("lockRoomNameText", &Self::lockRoomNameText);
}

void FollowUIRoom::Init(const CreatRoomFollowUIData& data) {
    room = GetSystem<RoomSystem>()->RoomDataDic().at(data.RoomId);
    ActiveByData();
    isDirty = true;
    Follow(*data.FollowObject);
    RegisterEvent<torvane::ShowGetIncomeEffect>({this, &FollowUIRoom::ShowGetIncomeEffect})
        .UnRegisterWhenObjectDestroyed(*this);
    RegisterEvent<torvane::EnableGetIncomeFollow>({this, &FollowUIRoom::EnableGetIncomeFollow})
        .UnRegisterWhenObjectDestroyed(*this);
}

void FollowUIRoom::ActiveByData() {
    if (room->IsBuild.Value()) return RefreshState();
    offset->Owner().SetActive(false);
}

void FollowUIRoom::RefreshState() {
    const bool isBuild = room->IsBuild.Value();
    offset->Owner().SetActive(true);
    lockBtn->Owner().SetActive(!isBuild);
    if (!isBuild) return ShowLock();
    if (!std::exchange(isBound, true)) BindBuiltRoom();
}

void FollowUIRoom::ShowLock() {
    LoadAtlasSprite(*roleIcon, GG::AtlasName::MainPanel, "sy_bg19", true);
    incomeBtn->Owner().SetActive(false);
    lockBtn->onClick.RemoveAllListeners();
    lockBtn->onClick.Add({this, &FollowUIRoom::OpenUnlockOrRoom});
    const std::string name = GetLanguage(RowOf<RoomTemplate>(room->RoomId)->name);
    lockRoomNameText->SetText(engine::FormatText(GetLanguage("1025"), fmt::format("\n[{}]", name)));
}

void FollowUIRoom::BindBuiltRoom() {
    incomeBtn->onClick.Add({this, &FollowUIRoom::Collect});
    circleBtn->onClick.Add({this, &FollowUIRoom::OpenUnlockOrRoom});
    Bind(room->TotalIncome, [this](GiantNum waiting) {
        incomeBtn->Owner().SetActive(waiting.Num() >= 1);
        incomeText->SetText(waiting.NumText());
    });
    Bind(room->CurTime, [this](float time) { circle->SetFillAmount(BarShare(time, room->CurTarTime.Value())); });
    Bind(room->WorkerId, [this](int workerId) { ShowWorker(workerId); });
    Bind(room->CurAutoLv, [this](int) { ShowAutomation(); });
    Bind(GetSystem<UserSystem>()->UserData().Money, [this](GiantNum) { ShowUpgradeMarks(); });
    // An upgrade is paid for before the level rises, and the price with it.
    Watch(room->RoomLevel, [this] { ShowUpgradeMarks(); });
}

void FollowUIRoom::ShowWorker(int workerId) {
    const std::string icon = workerId == 0 ? "sy_bg17" : RowOf<CardInfoTemplate>(workerId)->iconSmall;
    LoadAtlasSprite(*roleIcon, GG::AtlasName::FollowRoleIcon, icon, true);
}

void FollowUIRoom::ShowAutomation() {
    LoadAtlasSprite(*circle, GG::AtlasName::MainPanel, room->IsAutomatic() ? "sy_bg09" : "sy_bg10");
    LoadAtlasSprite(*rewardBg, GG::AtlasName::MainPanel, room->IsAutomatic() ? "sy_bg06" : "sy_bg07");
}

void FollowUIRoom::ShowUpgradeMarks() {
    const int levels = GetSystem<RoomSystem>()->GetUpdateNextInfoForFollowUI(room->RoomId).levels;
    canUpgradeChunkTip->SetActive(levels > 1);
    canUpgradeTip->SetActive(levels == 1);
}

void FollowUIRoom::Collect() {
    SendCommand(RoomGetIncomeCmd(room->RoomId));
}

void FollowUIRoom::OpenUnlockOrRoom() {
    if (room->IsBuild.Value()) {
        UIMgr::Instance().Open<UIRoomPanel>(room->RoomId);
    } else {
        UIMgr::Instance().Open<UIBuildRoomPanel>(room->RoomId);
    }
}

void FollowUIRoom::EnableGetIncomeFollow(const torvane::EnableGetIncomeFollow& event) {
    if (event.Enable || event.RoomId != room->RoomId) enable = event.Enable;
}

void FollowUIRoom::ShowGetIncomeEffect(const torvane::ShowGetIncomeEffect& event) {
    if (std::ranges::count(event.RoomIds, room->RoomId) == 0) return;
    auto& effect = engine::SceneObject::Instantiate(*getMoneyParticle, &offset->Owner());
    effect.SetActive(true);
    engine::Destroy(effect, CoinEffectSeconds);
}

void FollowUIRoom::SetScale() {
    if (!offset || (camera->orthographicSize == scale && !isDirty)) return;
    PlaceOffset();
    isDirty = false;
}

}  // namespace torvane
