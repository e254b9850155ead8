/*
 * Offers an unbuilt room in two ways: paying its unlock cost or fighting its battle. Opening the
 * panel looks up the cost, name and icon by the room's id. Buying sends a command that carries the
 * id and cost, while fighting hands the battle and the room to the battle system and leaves the
 * main scene.
 */
#include "ui/rooms/ui_build_room_panel.hpp"

#include "battle/field/battle_system.hpp"
#include "game/common/game_util.hpp"
#include "game/common/gg.hpp"
#include "game/economy/room_system.hpp"
#include "game/economy/user_system.hpp"
#include "game/flow/room_screen_commands.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<UIBuildRoomPanel> registration;

}  // namespace

void UIBuildRoomPanel::Describe(engine::Fields<UIBuildRoomPanel>& fields) {
    using Self = UIBuildRoomPanel;
    fields.Inherit<BasePanel>().Add("textCost", &Self::textCost).Add("roomName", &Self::roomName);
    fields.Add("roomIcon", &Self::roomIcon);
    fields.Handler("OnClickBuy", &Self::OnClickBuy).Handler("OnClickFight", &Self::OnClickFight);
}

void UIBuildRoomPanel::OnInit(const std::any& data) {
    BasePanel::OnInit(data);
    _roomId = std::any_cast<int>(data);
    InitCost();
}

void UIBuildRoomPanel::InitCost() {
    // The cost is kept, so that the amount shown, the amount checked in `OnClickBuy` and the
    // amount sent are one and the same.
    _unlockCost = GetSystem<RoomSystem>()->GetRoomUnlockCostById(_roomId);
    textCost->SetText(_unlockCost.NumText());
    const auto row = RowOf<RoomTemplate>(_roomId);
    roomName->SetText(GameUtil::GetLanguage(row->name));
    GameUtil::LoadAtlasSprite(*roomIcon, GG::AtlasName::BuildRoomPanel, row->Icon);
}

void UIBuildRoomPanel::OnClickBuy() {
    if (!GetSystem<UserSystem>()->IsMoneyEnough(_unlockCost)) return Log("金钱不足");
    SendCommand(RoomUnlockCmd(_roomId, _unlockCost));
}

void UIBuildRoomPanel::OnClickFight() {
    // `exchange` sets the flag and returns its former value, so the first click passes and later
    // ones stop here, even while the scene is still changing.
    if (std::exchange(isLoading, true)) return;
    const std::string battleId = GetSystem<RoomSystem>()->GetRoomBattleId(_roomId);
    if (const auto id = engine::ParseNumber<int>(battleId)) {
        const auto battles = GetSystem<BattleSystem>();
        // The battle and its room are set before the change of scene begins.
        battles->SetBattleID(*id, _roomId);
        battles->FromMainToBattle();
    } else {
        LogError("Battle ID error");
    }
    Log("click fight id:" + battleId);
}

}  // namespace torvane
