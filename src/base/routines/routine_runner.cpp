#include "base/routines/routine_runner.hpp"

#include "engine/platform/http.hpp"

namespace ORVIK {
namespace {

const engine::RegisterComponents<RoutineRunner> registration;

}  // namespace

RoutineRunner::Action RoutineRunner::ActionQueue::Pop() {
    Action action = std::move(actions[next++]);
    // Taken actions are let go of once the queue runs dry, or once they are the larger part of it.
    if (Empty()) {
        Clear();
    } else if (next >= InitialRoom && next * 2 >= actions.size()) {
        actions.erase(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(next));
        next = 0;
    }
    return action;
}

void RoutineRunner::ClearQueue(const std::string& taskName) {
    if (!taskName.empty() && mQueuedActions.contains(taskName)) mQueuedActions[taskName].Clear();
}

void RoutineRunner::OnUpdate() {
    while (mQueuedActions.contains(IMMEDIATE_TASK) && !mQueuedActions[IMMEDIATE_TASK].Empty()) {
        if (const Action action = mQueuedActions[IMMEDIATE_TASK].Pop()) action();
    }
    // By place, since an action may make a new queue. That one waits for the next frame.
    for (std::size_t i = 0, count = mQueuedActions.size(); i < count; ++i) {
        ActionQueue& queue = mQueuedActions.nth(i).value();
        if (queue.Empty()) continue;
        mInvokeAction = queue.Pop();
        if (mInvokeAction) mInvokeAction();
    }
}

engine::Routine RoutineRunner::ActionOneByOne(std::vector<Action> actions) {
    for (const Action& action : actions) {
        if (&action != actions.data()) co_await engine::NextFrame();
        action();
    }
}

engine::Routine RoutineRunner::ActionOneByOneWithDelay(std::vector<Action> actions, float delayTime) {
    for (const Action& action : actions) {
        action();
        co_await engine::Seconds(delayTime);
    }
}

engine::Routine RoutineRunner::ActionAfterDelay(Action action, float delayTime) {
    co_await engine::Seconds(delayTime);
    action();
}

engine::Routine RoutineRunner::DelayBetweenActions(Action a, float delayTime, Action b) {
    a();
    co_await engine::Seconds(delayTime);
    b();
}

engine::Routine RoutineRunner::InfiniteDoOneAction(std::function<bool()> action, float interval) {
    do {
        co_await engine::Seconds(interval);
    } while (action());
}

engine::Routine RoutineRunner::EveryFrameDoOneAction(std::function<bool()> action) {
    do {
        co_await engine::NextFrame();
    } while (action());
}

engine::Routine RoutineRunner::WWWLoader(std::string path, std::function<void(const engine::WebRequest&)> onSucceed) {
    engine::WebRequest request(path);
    while (!request.IsDone()) co_await engine::NextFrame();
    onSucceed(request);
}

}  // namespace ORVIK
