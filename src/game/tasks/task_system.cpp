/*
 * Turns the saved task record into the live tasks of three slots and carries progress and claims
 * back into it. A report goes through `TrySetActiveTask` to the slots, where `Accepts` filters it,
 * the count grows and `FinishIfReached` marks and saves a task that is done. A claim goes through
 * `TaskRefreshToNext`, which moves the map's place on and refills the slot while tasks remain.
 * `_curMapTaskConf` must hold the rows of the record's map before `GetNewData` builds a slot,
 * since targets and parameters come from those rows.
 */
#include "game/tasks/task_system.hpp"

#include "game/common/saturate.hpp"
#include "game/economy/room_model.hpp"
#include "game/economy/room_system.hpp"
#include "game/roles/character_system.hpp"
#include "game/tasks/task_model.hpp"

namespace torvane {
namespace {

constexpr int FirstMap = 1;
constexpr int LastSlot = TaskModel::SlotCount - 1;
/// The `countType` of a task that starts from what the player already has.
constexpr int Accumulative = 2;

// The wildcard belongs to the task, not to the report: a task with `Param1` 3 refuses a report
// that leaves `param1` at 0, while a task with `Param1` 0 takes both 3 and 0. A claimed task
// refuses every report, which also keeps a task already replaced in its slot from adding to the
// record entry that it shares with its successor.
bool Accepts(const TaskDataS& task, int taskType, int param1, int param2) {
    return task.TaskType == taskType && (task.Param1 == 0 || task.Param1 == param1) &&
           (task.Param2 == 0 || task.Param2 == param2) && !task.GetReward.Value();
}

bool HasReachedTarget(const TaskDataS& task) {
    return TaskSystem::IsStrTask(task.TaskType) ? task.CurStr.Value() >= task.TarStr
                                                : task.CurNum.Value() >= task.TarNum;
}

}  // namespace

bool TaskSystem::IsStrTask(int taskType) {
    return taskType == GG::TaskType::GetMoney || taskType == GG::TaskType::GetMetal;
}

void TaskSystem::OnInit() {
    _taskModel = GetModel<TaskModel>();
    _taskModel->LoadData();
    InitTaskData();
}

void TaskSystem::InitTaskData() {
    const MapTaskDataT& record = _taskModel->Data();
    if (record.TaskDatas.empty()) {
        // A new record follows the rooms' map, which is not the first when only this file was lost.
        const auto rooms = GetModel<RoomModel>();
        InitNewTaskDataByMapId(rooms->GetSerializer() ? rooms->Data().MapId : FirstMap);
        Log("Init TaskSystem with new data");
        return SerializeTaskIncomeData(true);
    }
    // The record keeps ids and progress but no targets, so the rows are fetched again on each load
    // and a changed target applies to tasks already under way.
    _curMapTaskConf = TaskModel::TasksOfMap(record.MapId);
    totalCount = static_cast<int>(_curMapTaskConf.size());
    SerializeTaskIncomeData(false);
    Log("Init TaskSystem");
}

void TaskSystem::InitNewChapterTaskData(int mapId) {
    InitNewTaskDataByMapId(mapId);
    SerializeTaskIncomeData(true);
}

void TaskSystem::InitNewTaskDataByMapId(int mapId) {
    _curMapTaskConf = TaskModel::TasksOfMap(mapId);
    totalCount = static_cast<int>(_curMapTaskConf.size());
    MapTaskDataT& record = _taskModel->Data();
    record.MapId = mapId;
    // The place is the index of the last row given out: three filled slots put it at 2.
    record.TaskIdx = LastSlot;
    record.TaskDatas.clear();
    // `at` throws for a map with fewer than three tasks.
    for (std::size_t slot = 0; slot < TaskModel::SlotCount; ++slot) {
        record.TaskDatas.emplace_back(std::make_shared<TaskDataT>())->Id = _curMapTaskConf.at(slot)->key;
    }
}

void TaskSystem::SerializeTaskIncomeData(bool isNewTask) {
    ActiveTasks.clear();
    for (int slot = 0; slot < TaskModel::SlotCount; ++slot) ActiveTasks.push_back(GetNewData(slot, isNewTask));
}

std::shared_ptr<TaskDataS> TaskSystem::GetNewData(int taskOrder, bool isNew) {
    const auto element = _taskModel->Data().TaskDatas.at(static_cast<std::size_t>(taskOrder));
    const auto found = std::ranges::find(_curMapTaskConf, element->Id, &OrderTemplate::key);
    if (found == _curMapTaskConf.end()) throw std::out_of_range(fmt::format("task {} is not of this map", element->Id));
    const RowPtr<OrderTemplate>& row = *found;
    auto task = std::make_shared<TaskDataS>();
    task->ID = element->Id;
    task->Idx = taskOrder;
    task->TaskType = row->taskType;
    task->AddType = row->countType;
    task->Param1 = row->config1;
    task->Param2 = row->config2;
    if (IsStrTask(row->taskType)) {
        task->TarStr = GiantNum(row->tarStr);
    } else {
        task->TarNum = row->tarNum;
    }

    // A loaded task takes its progress from the record and is not counted afresh, or what the
    // player already has would be added twice.
    if (isNew) {
        SetAccumulativeTaskData(*task, *row);
    } else {
        task->CurNum.Value(element->CurNum);
        task->CurStr.Value(GiantNum(element->CurStr));
        task->GetReward.Value(element->GetReward);
    }
    // Registered once the starting values are in place, since a callback that ran earlier could
    // overwrite the entry before it is read. Each callback shares ownership of the entry, so it
    // stays valid for as long as the task can change.
    task->CurNum.RegisterWithInitValue([element](int count) { element->CurNum = count; });
    task->CurStr.RegisterWithInitValue([element](const GiantNum& amount) { element->CurStr = amount.NumText(); });
    task->GetReward.RegisterWithInitValue([element](bool claimed) { element->GetReward = claimed; });
    // Worked out on each build, as the record has no such field. Setting it here and not through
    // `FinishIfReached` means that building a slot already at its target does not save.
    task->IsFinish.Value(HasReachedTarget(*task));
    return task;
}

// A task for a total room level of 10 starts at 7 when the rooms add up to 7, and a report of 3
// then finishes it. With any other `countType` the task starts without a count.
void TaskSystem::SetAccumulativeTaskData(TaskDataS& taskData, const OrderTemplate& taskTemp) {
    if (taskTemp.countType != Accumulative) return;
    int count = 0;
    if (taskData.TaskType == GG::TaskType::TotalRoomLv) {
        count = GetSystem<RoomSystem>()->GetRoomsTotalLevel();
    } else if (taskData.TaskType == GG::TaskType::OwnRole) {
        count = GetSystem<CharacterSystem>()->GetCharacterTargetLevelCount(taskData.Param1);
    } else {
        return;
    }
    // Reported with the slot's own parameters, so that only the claim check can refuse it. Whether the count already
    // reaches the target is for the slot's set-up to tell, after this.
    if (!Accepts(taskData, taskData.TaskType, taskData.Param1, taskData.Param2)) return;
    taskData.CurNum.Value(SaturatingAdd(taskData.CurNum.Value(), count));
}

std::shared_ptr<TaskDataS> TaskSystem::GetTaskById(std::string_view taskId) const {
    const auto found = std::ranges::find(ActiveTasks, taskId, &TaskDataS::ID);
    if (found == ActiveTasks.end()) throw std::out_of_range(fmt::format("task {} is in no slot", taskId));
    return *found;
}

TaskProgress TaskSystem::GetTaskTotalProgress() const {
    return {_taskModel->Data().TaskIdx - LastSlot, totalCount};
}

// A claim made by a listener assigns the new task into its slot without resizing the vector, so
// the loop can go on.
void TaskSystem::TrySetActiveTask(int taskType, int num, int param1, int param2) {
    // NOLINTNEXTLINE(performance-for-range-copy): each is held, since a listener may claim it.
    for (auto task : ActiveTasks) TrySetTargetTask(*task, taskType, num, param1, param2);
}

void TaskSystem::TrySetActiveTask(int taskType, GiantNum num, int param1, int param2) {
    // NOLINTNEXTLINE(performance-for-range-copy): as above.
    for (auto task : ActiveTasks) TrySetTargetTask(*task, taskType, num, param1, param2);
}

void TaskSystem::TrySetTargetTask(TaskDataS& task, int taskType, int num, int param1, int param2) {
    if (!Accepts(task, taskType, param1, param2)) return;
    task.CurNum.Value(SaturatingAdd(task.CurNum.Value(), num));
    FinishIfReached(task);
}

void TaskSystem::TrySetTargetTask(TaskDataS& task, int taskType, GiantNum num, int param1, int param2) {
    // Metal spent is reported as an amount but counted as a number.
    if (!IsStrTask(taskType)) return TrySetTargetTask(task, taskType, num.ToInt(), param1, param2);
    if (!Accepts(task, taskType, param1, param2)) return;
    task.CurStr.Value(task.CurStr.Value() + num);
    FinishIfReached(task);
}

// Acts once for each task: at 9 of 10, a report of 3 gives 12, which marks and saves it, and later
// reports return at the first test. Progress short of the target reaches the record but is not
// saved here.
void TaskSystem::FinishIfReached(TaskDataS& task) {
    if (task.IsFinish.Value() || !HasReachedTarget(task)) return;
    task.IsFinish.Value(true);
    _taskModel->SaveData();
}

// The caller decides that the task is finished; the only thing tested here is an earlier claim.
void TaskSystem::TaskRefreshToNext(int order) {
    const auto slot = static_cast<std::size_t>(order);
    // A slot that stays claimed has already counted in the map's place; a second claim would move it past the slots.
    if (ActiveTasks.at(slot)->GetReward.Value()) return;
    ActiveTasks[slot]->GetReward.Value(true);
    MapTaskDataT& record = _taskModel->Data();
    // The place moves on even when no task is left, because `GetTaskTotalProgress` counts claims
    // by it. With five tasks it goes from 2 to 3 and 4, which hand out the last two rows, then to
    // 5, 6 and 7, which leave the slots claimed; 7 - 2 gives 5 of 5.
    if (++record.TaskIdx >= totalCount) return;
    // The id goes into the entry first, because `GetNewData` finds the row by it.
    record.TaskDatas[slot]->Id = _curMapTaskConf[static_cast<std::size_t>(record.TaskIdx)]->key;
    ActiveTasks[slot] = GetNewData(order, true);
    // The task just handed out may itself be a fight with no battle left for it.
    FinishFightsWithoutBattle();
}

void TaskSystem::FinishFightsWithoutBattle() {
    if (GetSystem<RoomSystem>()->GetNextUnlockRoom() != -1) return;
    // NOLINTNEXTLINE(performance-for-range-copy): each is held, since finishing it may replace it.
    for (auto task : ActiveTasks) {
        if (task->TaskType != GG::TaskType::Fight || task->GetReward.Value()) continue;
        // Raised to the target but never lowered: 1 of 3 becomes 3, while 5 of 3 stays 5.
        task->CurNum.Value(std::max(task->CurNum.Value(), task->TarNum));
        FinishIfReached(*task);
    }
}

}  // namespace torvane
