#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/core/unregister.hpp"

namespace Velmora {

enum class TaskState { NotStart, Started, Finished };

/// Work that waits in the timer system, which owns it. Times are game seconds, in double so that the clock still
/// advances after days of play.
class BaseTask : public engine::Registration {
public:
    BaseTask(std::function<void()> action, bool busyRun, double startSeconds)
        : startSeconds(startSeconds), taskAction(std::move(action)), busyRun(busyRun) {}

    /// What the task's token does: the task leaves its list at its next turn, without running.
    void UnRegister() { isCanceled = true; }
    void Cancel() final { UnRegister(); }
    bool IsPending() const override { return !IsCanceled(); }
    bool IsCanceled() const { return isCanceled || owner.IsExpired(); }

    /// True when the task is done with this turn. Each kind of task takes its turn; the bare base has none to take.
    virtual bool Execute([[maybe_unused]] bool isBusy) { return false; }

    double startSeconds;

protected:
    /// The turn of every kind of task: false when it is held back because the frame is busy. What the action throws
    /// is logged, and the turn counts as taken: a task that was tried again in every frame would starve those behind
    /// it.
    bool TakeTurn(bool isBusy);
    virtual void OnExecuted() {}

    std::function<void()> taskAction;

private:
    bool busyRun;
    bool isCanceled = false;
};

/// Runs once, in the next frame that isn't busy or, with `busyRun`, in the next frame at all.
class FrameTask final : public BaseTask {
public:
    using BaseTask::BaseTask;

    bool IsPending() const override { return taskAction && !IsCanceled(); }
    bool Execute(bool isBusy) override { return TakeTurn(isBusy); }

private:
    void OnExecuted() override { taskAction = nullptr; }
};

/// Runs once, `seconds` after its first turn.
class DelayTask final : public BaseTask {
public:
    DelayTask(float seconds, std::function<void()> action, bool busyRun)
        : BaseTask(std::move(action), busyRun, 0), seconds(seconds) {}

    bool IsPending() const override { return state != TaskState::Finished && !IsCanceled(); }
    bool Execute(bool isBusy) override { return TakeTurn(isBusy); }

    float seconds;
    double finishSeconds = 0;
    TaskState state = TaskState::NotStart;

private:
    void OnExecuted() override;
};

/// Runs at the end of each period after `startSeconds`, up to `maxExecuteTimes` times; 0 is no limit.
class RepeatTask final : public BaseTask {
public:
    RepeatTask(float period, std::function<void()> action, bool busyRun, std::int64_t maxTimes, double startSeconds)
        : BaseTask(std::move(action), busyRun, startSeconds), peroidSeconds(period), maxExecuteTimes(maxTimes) {}

    bool IsPending() const override { return !IsExceedLimitTimes() && !IsCanceled(); }
    bool Execute(bool isBusy) override { return TakeTurn(isBusy); }
    double NextPeriodSeconds() const { return startSeconds + peroidSeconds * static_cast<double>(executedTimes + 1); }
    bool IsExceedLimitTimes() const { return maxExecuteTimes > 0 && executedTimes >= maxExecuteTimes; }

    float peroidSeconds;
    std::int64_t maxExecuteTimes;
    std::int64_t executedTimes = 0;

private:
    void OnExecuted() override { ++executedTimes; }
};

/// The token of a task, through which the task can also be looked at.
template <class Task>
class TaskHandle : public IUnRegister {
public:
    TaskHandle() = default;
    explicit TaskHandle(const std::shared_ptr<Task>& task) : IUnRegister(engine::Connection(task)), task(task.get()) {}

    const Task* Get() const { return task; }
    const Task* operator->() const { return task; }

private:
    /// Kept alive by the token.
    const Task* task = nullptr;
};

}  // namespace Velmora
