#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/bindable_property.hpp"
#include "framework/core/members.hpp"
#include "game/common/giant_num.hpp"
#include "gamedata/tables/map_tables.hpp"

namespace torvane {

class TaskModel;

/// The task in a slot. An amount task counts in `CurStr` against `TarStr`, any other in `CurNum` against `TarNum`;
/// either may pass its target.
struct TaskDataS {
    std::string ID;
    Velmora::BindableProperty<int> CurNum;
    Velmora::BindableProperty<GiantNum> CurStr;
    /// Claimed. Such a task stays in its slot only when the map has no more.
    Velmora::BindableProperty<bool> GetReward;
    /// The slot.
    int Idx = 0;
    int TarNum = 0;
    GiantNum TarStr;
    /// A `GG::TaskType`.
    int TaskType = 0;
    /// The row's `countType`.
    int AddType = 0;
    /// What a report must name; 0 takes any.
    int Param1 = 0;
    int Param2 = 0;
    Velmora::BindableProperty<bool> IsFinish;
};

/// How many of the map's tasks are done.
struct TaskProgress {
    /// Rewards claimed on this map.
    int done = 0;
    int total = 0;
};

/// The three active tasks of the current map. It loads the task model when it is first looked up, and keeps its record
/// equal to the slots. A claim puts a new `TaskDataS` in the slot.
class TaskSystem final : public Velmora::AbstractSystem {
public:
    static bool IsStrTask(int taskType);

    void InitTaskData();
    void InitNewChapterTaskData(int mapId);

    /// In slot order.
    std::vector<std::shared_ptr<TaskDataS>> ActiveTasks;
    /// Both throw when no slot has the task.
    int GetTaskIdxById(std::string_view taskId) const { return GetTaskById(taskId)->Idx; }
    std::shared_ptr<TaskDataS> GetTaskById(std::string_view taskId) const;
    TaskProgress GetTaskTotalProgress() const;

    /// Reports progress to every slot. A task that this finishes is saved.
    void TrySetActiveTask(int taskType, int num, int param1 = 0, int param2 = 0);
    void TrySetActiveTask(int taskType, GiantNum num, int param1 = 0, int param2 = 0);
    void TrySetTargetTask(TaskDataS& task, int taskType, int num, int param1, int param2);
    void TrySetTargetTask(TaskDataS& task, int taskType, GiantNum num, int param1, int param2);

    /// Marks the slot as claimed and gives it the map's next task, if there is one. A claimed slot stays as it is.
    void TaskRefreshToNext(int order);
    /// Once every room of the map is built there is no battle left to start, so a task that asks for one is done: else
    /// a room bought in place of its battle could leave the map with a task that nothing can finish.
    void FinishFightsWithoutBattle();
    void TaskRefreshToNext(std::string_view taskId) { TaskRefreshToNext(GetTaskIdxById(taskId)); }

private:
    void OnInit() override;

    void InitNewTaskDataByMapId(int mapId);
    void SerializeTaskIncomeData(bool isNewTask);
    std::shared_ptr<TaskDataS> GetNewData(int taskOrder, bool isNew);
    /// Counts what the player already has, as a report would.
    void SetAccumulativeTaskData(TaskDataS& taskData, const OrderTemplate& taskTemp);
    void FinishIfReached(TaskDataS& task);

    engine::Ref<TaskModel> _taskModel;
    std::vector<RowPtr<OrderTemplate>> _curMapTaskConf;
    int totalCount = 0;
};

}  // namespace torvane
