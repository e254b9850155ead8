#pragma once

#include <functional>
#include <string>

#include "framework/core/command.hpp"

namespace torvane {

/// Reports progress of a `GG::TaskType` to the active tasks.
class TaskActiveSetCmd final : public Velmora::AbstractCommand<> {
public:
    TaskActiveSetCmd(int taskType, int num, int param1 = 0, int param2 = 0)
        : _taskType(taskType), _num(num), _param1(param1), _param2(param2) {}

private:
    void OnExecute() override;

    int _taskType;
    int _num;
    int _param1;
    int _param2;
};

/// Grants an active task's reward, once, and refills its slot. Whether the task is finished is for the sender to check.
class TaskGetRewardCmd final : public Velmora::AbstractCommand<> {
public:
    explicit TaskGetRewardCmd(std::string taskId, std::function<void()> refreshCallback = {})
        : _taskId(std::move(taskId)), _refreshCallback(std::move(refreshCallback)) {}

private:
    void OnExecute() override;

    std::string _taskId;
    std::function<void()> _refreshCallback;
};

}  // namespace torvane
