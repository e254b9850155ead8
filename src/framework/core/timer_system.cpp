/*
 * Advances a game clock on each UpdateEvent and gives the tasks of three lists their turns, asking
 * the relay anew for each due task whether the frame is busy. Actions run in mid-pass and may add
 * or remove tasks, so the lists tolerate changes while they are walked. ExecuteBySlice works apart
 * from the lists and goes by the relay's elapsed time.
 */
#include "framework/core/timer_system.hpp"

#include <algorithm>

#include "engine/core/clock.hpp"

namespace Velmora {
namespace {

template <class Task>
bool Unlist(std::vector<std::shared_ptr<Task>>& tasks, const Task* task) {
    const auto found = std::ranges::find(tasks, task, &std::shared_ptr<Task>::get);
    // The null check keeps an empty handle from matching an emptied slot. Slots are emptied, not
    // erased, so the index of a running Walk stays valid.
    if (!task || found == tasks.end()) return false;
    std::exchange(*found, nullptr)->Cancel();
    return true;
}

/// Also reaches the tasks that are added on the way. `visit` says whether a task is done with.
template <class Task, class Visit>
void Walk(std::vector<std::shared_ptr<Task>>& tasks, const Visit& visit) {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // A copy, since the action may clear the list or make it reallocate; the slot is checked
        // again afterwards for the same reason.
        const std::shared_ptr<Task> task = tasks[i];
        if (task && visit(*task) && i < tasks.size() && tasks[i] == task) tasks[i] = nullptr;
    }
    std::erase(tasks, nullptr);
}

}  // namespace

void TimerSystem::OnInit() {
    // Fetched before the handler is registered, as Update dereferences it.
    relay = GetSystem<BehaviourRelaySystem>();
    currentSeconds = 0;
    RegisterEvent<UpdateEvent>({this, &TimerSystem::Update});
}

void TimerSystem::OnReset() {
    currentSeconds = 0;
    mDelayTasks.clear();
    mRepeatTasks.clear();
    mFrameTasks.clear();
    UnRegisterEvent<UpdateEvent>({this, &TimerSystem::Update});
}

TaskHandle<DelayTask> TimerSystem::AddDelayTask(float delay, Action action, bool busyRun) {
    return TaskHandle(mDelayTasks.emplace_back(std::make_shared<DelayTask>(delay, std::move(action), busyRun)));
}

bool TimerSystem::RemoveDelayTask(const TaskHandle<DelayTask>& task) {
    return Unlist(mDelayTasks, task.Get());
}

TaskHandle<RepeatTask> TimerSystem::AddRepeatTask(float period, Action action, bool busyRun, std::int64_t maxTimes) {
    return TaskHandle(mRepeatTasks.emplace_back(
        std::make_shared<RepeatTask>(period, std::move(action), busyRun, maxTimes, currentSeconds)));
}

bool TimerSystem::RemoveRepeatTask(const TaskHandle<RepeatTask>& task) {
    return Unlist(mRepeatTasks, task.Get());
}

TaskHandle<FrameTask> TimerSystem::AddFrameTask(Action action, bool busyRun) {
    return TaskHandle(
        mFrameTasks.emplace_back(std::make_shared<FrameTask>(std::move(action), busyRun, currentSeconds)));
}

void TimerSystem::AddFrameTask(std::span<const Action> actions, bool busyRun) {
    for (const Action& action : actions) AddFrameTask(action, busyRun);
}

void TimerSystem::Update() {
    currentSeconds += engine::Time::DeltaTime();
    RunFrameTasks();
    Walk(mDelayTasks, [this](DelayTask& task) {
        // The first turn only stamps the times: at 10 s a delay of 1 gives a finish of 11, and
        // even a delay of 0 waits for the next update. A task cancelled through its token stays
        // listed until its finish time.
        if (task.state != TaskState::NotStart) {
            return currentSeconds >= task.finishSeconds && task.Execute(relay->IsBusy());
        }
        task.state = TaskState::Started;
        task.startSeconds = currentSeconds;
        task.finishSeconds = currentSeconds + task.seconds;
        return false;
    });
    Walk(mRepeatTasks, [this](RepeatTask& task) {
        // Started at 10 s with a period of 2, an update at 15 s makes the run due at 12, and the
        // next update the one due at 14.
        return currentSeconds >= task.NextPeriodSeconds() && task.Execute(relay->IsBusy()) && !task.IsPending();
    });
}

void TimerSystem::RunFrameTasks() {
    while (!mFrameTasks.empty()) {
        const std::shared_ptr<FrameTask> task = mFrameTasks.front();
        // A held-back task stops the queue, so the order holds even for busyRun tasks behind it.
        if (!task->Execute(relay->IsBusy())) return;
        // The action may have reset the timer.
        if (!mFrameTasks.empty() && mFrameTasks.front() == task) mFrameTasks.pop_front();
    }
}

engine::Routine TimerSystem::ExecuteBySlice(std::vector<Action> actions, float sliceTime, Action onSkipFrame) {
    for (const Action& action : actions) {
        co_await WaitForSlice(sliceTime, onSkipFrame);
        if (action) action();
    }
}

engine::Routine TimerSystem::WaitForSlice(float sliceTime, Action onSkipFrame) {
    if (relay->ElapsedTime() < sliceTime) co_return;
    co_await engine::NextFrame();
    if (onSkipFrame) onSkipFrame();
}

}  // namespace Velmora
