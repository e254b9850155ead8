#include "game/economy/room_commands.hpp"

#include "game/common/game_screens.hpp"
#include "game/common/torvane.hpp"
#include "game/economy/room_model.hpp"
#include "game/economy/room_system.hpp"
#include "game/economy/user_model.hpp"
#include "game/economy/user_system.hpp"
#include "game/tasks/task_commands.hpp"
#include "game/tasks/task_model.hpp"
#include "game/tasks/task_system.hpp"

namespace torvane {

void RoomGetIncomeCmd::OnExecute() {
    GetSystem<RoomSystem>()->GetRoomIncome(_roomId);
    SendEvent(ShowGetIncomeEffect{{_roomId}});
    SaveManager::Instance().Save<RoomModel, UserModel, TaskModel>();
}

void RoomGetAllIncomeCmd::OnExecute() {
    const auto rooms = GetSystem<RoomSystem>();
    ShowGetIncomeEffect effect;
    for (const auto& [roomId, room] : rooms->RoomDataDic) {
        if (rooms->GetRoomIncome(roomId)) effect.RoomIds.push_back(roomId);
    }
    if (effect.RoomIds.empty()) return;
    SendEvent(effect);
    SaveManager::Instance().Save<RoomModel, UserModel, TaskModel>();
}

void RoomUpgradeCmd::OnExecute() {
    const auto rooms = GetSystem<RoomSystem>();
    // Looked up before the payment, as for a purchase: a room that isn't on this map throws, and must cost nothing.
    const int position = rooms->GetRoomIdxById(_roomId);
    if (!GetSystem<UserSystem>()->CostMoney(_cost)) return;
    rooms->UpgradeRoom(_roomId, _lv, _income);
    SendEvent(ShowRoomLevelUpEffect{_roomId});
    SendCommand(TaskActiveSetCmd(GG::TaskType::UpgradeRoom, _lv, position + 1));
    SendCommand(TaskActiveSetCmd(GG::TaskType::TotalRoomLv, _lv));
    SaveManager::Instance().Save<RoomModel, UserModel, TaskModel>();
}

void RoomUnlockCmd::OnExecute() {
    const auto rooms = GetSystem<RoomSystem>();
    // Looked up before the payment: a room that isn't on this map throws, and must cost nothing.
    rooms->Room(_roomId);
    if (!GetSystem<UserSystem>()->CostMoney(_cost)) return;
    rooms->UnlockRoom(_roomId);
    SendCommand(TaskActiveSetCmd(GG::TaskType::TotalRoomLv, 1));
    GetSystem<TaskSystem>()->FinishFightsWithoutBattle();
    if (IGameScreens* screens = IGameScreens::Shown()) {
        screens->RefreshRoomFollow(_roomId);
        screens->CloseBuildRoomPanel();
    }
    SendCommand<RoomShowNextLockUICmd>();
    SaveManager::Instance().Save<RoomModel, UserModel>();
}

void RoomSetWorkerCmd::OnExecute() {
    GetSystem<RoomSystem>()->SetRoomWorkerId(_roomId, _roleId);
    SaveManager::Instance().Save<RoomModel>();
}

void RoomShowNextLockUICmd::OnExecute() {
    IGameScreens* screens = IGameScreens::Shown();
    if (const int next = GetSystem<RoomSystem>()->GetNextUnlockRoom(); next != -1 && screens)
        screens->RefreshRoomFollow(next);
}

void GotoNextMapCmd::OnExecute() {
    // There is no map to go to after the last: the money would be gone, and the player left behind the curtain.
    if (!GetSystem<RoomSystem>()->HasNextMap()) return;
    GetMapFinishReward();
    const auto changeMap = [] {
        auto& game = Torvane::Interface();
        const auto rooms = game.GetSystem<RoomSystem>();
        game.GetSystem<UserSystem>()->ClearMoney();
        const int mapId = rooms->InitNextChapterMapData();
        game.GetSystem<TaskSystem>()->InitNewChapterTaskData(mapId);
        SaveManager::Instance().Save<RoomModel, UserModel, TaskModel>();
        if (IGameScreens* screens = IGameScreens::Shown()) screens->LoadScene(rooms->GetCurRoomMapSceneName());
    };
    IGameScreens* screens = IGameScreens::Shown();
    // With no screens up there is no curtain to close, and a manager made just for this would have none either: the
    // change behind it would never run. It goes ahead at once, and the next start opens the new map.
    if (!screens) return changeMap();
    screens->CreateLoadingPanel(true);
    screens->LoadingPanelAni(false, 0, changeMap);
}

}  // namespace torvane
