#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "framework/core/behaviour_relay.hpp"
#include "framework/core/timer_tasks.hpp"

namespace Velmora {

/// Runs deferred work on game time. Each update runs the frame tasks, then the delay tasks, then the repeat tasks.
/// A task without `busyRun` waits for a frame that still has time. Tie a task to whatever its action captures:
///
///     timer->AddDelayTask(1, [this] { Hide(); }).UnRegisterWhenObjectDestroyed(*this);
class TimerSystem final : public AbstractSystem {
public:
    using Action = std::function<void()>;

    /// The delay counts from the next update, and the task runs no earlier than the one after.
    TaskHandle<DelayTask> AddDelayTask(float delay, Action action, bool busyRun = false);
    /// False when it wasn't listed.
    bool RemoveDelayTask(const TaskHandle<DelayTask>& task);

    /// Runs that a long frame skipped follow one per update. A `maxTimes` of 0 or less is no limit.
    TaskHandle<RepeatTask> AddRepeatTask(float period, Action action, bool busyRun = false, std::int64_t maxTimes = 0);
    bool RemoveRepeatTask(const TaskHandle<RepeatTask>& task);

    /// Runs at the next update.
    TaskHandle<FrameTask> AddFrameTask(Action action, bool busyRun = false);
    void AddFrameTask(std::span<const Action> actions, bool busyRun = false);

    /// Those waiting, including the cancelled ones that haven't been dropped yet. For leak checks.
    std::size_t TaskCount() const { return mDelayTasks.size() + mRepeatTasks.size() + mFrameTasks.size(); }

    double CurrentSeconds() const { return currentSeconds; }
    void SetCurrentSeconds(double seconds) { currentSeconds = seconds; }

    /// Runs the actions in order, going on in the next frame whenever this one has used `sliceTime` of real time.
    engine::Routine ExecuteBySlice(std::vector<Action> actions, float sliceTime = 0.1f, Action onSkipFrame = {});

    template <class Item>
    engine::Routine ExecuteBySlice(std::vector<Item> items,
                                   std::type_identity_t<std::function<void(const Item&)>> action,
                                   float sliceTime = 0.1f, Action onSkipFrame = {}) {
        if (!action) {
            LogError("Null action used by ExecuteBySlice");
            co_return;
        }
        for (const Item& item : items) {
            co_await WaitForSlice(sliceTime, onSkipFrame);
            action(item);
        }
    }

private:
    void OnInit() override;
    void OnReset() override;

    void Update();
    void RunFrameTasks();
    engine::Routine WaitForSlice(float sliceTime, Action onSkipFrame);

    /// A removed task leaves a null behind until the next pass ends, since tasks remove each other in mid-pass.
    std::vector<std::shared_ptr<DelayTask>> mDelayTasks;
    std::vector<std::shared_ptr<RepeatTask>> mRepeatTasks;
    std::deque<std::shared_ptr<FrameTask>> mFrameTasks;
    double currentSeconds = 0;
    Ref<BehaviourRelaySystem> relay;
};

}  // namespace Velmora
