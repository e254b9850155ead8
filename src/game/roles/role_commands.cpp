/*
 * Carries out a role's paid level-up, its star-up and a character's unlock. Both upgrades end by
 * handing the role's new level to the room it works in, so that the room's income follows. The
 * level-up also reports task progress and saves the four models it may have touched.
 */
#include "game/roles/role_commands.hpp"

#include "game/economy/room_model.hpp"
#include "game/economy/room_system.hpp"
#include "game/economy/user_model.hpp"
#include "game/economy/user_system.hpp"
#include "game/roles/character_model.hpp"
#include "game/roles/character_system.hpp"
#include "game/tasks/task_commands.hpp"
#include "game/tasks/task_model.hpp"

namespace torvane {
namespace {

void RefreshWorkplace(RoomSystem& rooms, int roleId) {
    const int roomId = rooms.GetWorkerIsWorking(roleId);
    // -1 stands for a role that works in no room, so there is nothing to update.
    if (roomId == -1) return;
    rooms.Room(roomId).CurAutoLv.Value(rooms.GetWorkerLevelByID(roleId));
    rooms.RefreshRoomIncomeAndEffect(roomId);
}

}  // namespace

void RoleUpgradeLvCmd::OnExecute() {
    const auto characters = GetSystem<CharacterSystem>();
    const int oldLevel = characters->GetCharacterLevel(_roleId);
    // Refused before the payment, so that a level without a row costs nothing.
    characters->CheckLevelUp(_roleId, _lv);
    if (GetSystem<UserSystem>()->CostMoney(_cost)) {
        const int newLevel = characters->LevelUp(_roleId, _lv);
        RefreshWorkplace(*GetSystem<RoomSystem>(), _roleId);
        SendCommand(TaskActiveSetCmd(GG::TaskType::UpgradeRole, _lv));
        // One report for each level gained: going from 3 to 5 sends 4 and then 5, so no level in
        // between goes unreported.
        for (int level = oldLevel + 1; level <= newLevel; ++level)
            SendCommand(TaskActiveSetCmd(GG::TaskType::OwnRole, 1, level));
    }
    SaveManager::Instance().Save<RoomModel, UserModel, CharacterModel, TaskModel>();
}

void RoleUpgradeStarCmd::OnExecute() {
    GetSystem<CharacterSystem>()->StarUp(_roleId);
    RefreshWorkplace(*GetSystem<RoomSystem>(), _roleId);
}

void CharacterUnlockCmd::OnExecute() {
    GetModel<CharacterModel>()->UnlockCharacter(_characterId);
}

}  // namespace torvane
