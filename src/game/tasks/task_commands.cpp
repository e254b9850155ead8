/*
 * Passes progress reports to `TaskSystem` and pays out the reward of an active task. A payout
 * reads the reward from the task's `OrderTemplate` row, grants it through `ItemGetCmd`, moves the
 * task on and then saves.
 */
#include "game/tasks/task_commands.hpp"

#include "game/economy/user_model.hpp"
#include "game/shop/item_commands.hpp"
#include "game/tasks/task_model.hpp"
#include "game/tasks/task_system.hpp"

namespace torvane {

void TaskActiveSetCmd::OnExecute() {
    GetSystem<TaskSystem>()->TrySetActiveTask(_taskType, _num, _param1, _param2);
}

void TaskGetRewardCmd::OnExecute() {
    const auto tasks = GetSystem<TaskSystem>();
    if (!tasks->GetTaskById(_taskId)->GetReward.Value()) {
        const auto row = RowOf<OrderTemplate>(_taskId);
        // `award` holds an item id and a count. `at` throws for a shorter row, before anything is
        // granted or the task moves on.
        SendCommand(ItemGetCmd(row->award.at(0), row->award.at(1)));
        tasks->TaskRefreshToNext(_taskId);
        SaveManager::Instance().Save<UserModel, TaskModel>();
    }
    // Runs even if the reward had been taken before, so the caller is told either way.
    if (_refreshCallback) _refreshCallback();
}

}  // namespace torvane
