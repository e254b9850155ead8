#include "base/routines/routine_runner.hpp"

#include "engine/platform/http.hpp"

namespace ORVIK {
namespace {

const engine::RegisterComponents<RoutineRunner> registration;

void RunFirst(std::deque<RoutineRunner::Action>& queue) {
    if (queue.empty()) return;
    const RoutineRunner::Action action = std::move(queue.front());
    queue.pop_front();
    if (action) action();
}

}  // namespace

void RoutineRunner::ClearQueue(const std::string& taskName) {
    if (!taskName.empty() && mQueuedActions.contains(taskName)) mQueuedActions[taskName].clear();
}

void RoutineRunner::OnUpdate() {
    while (mQueuedActions.contains(IMMEDIATE_TASK) && !mQueuedActions[IMMEDIATE_TASK].empty())
        RunFirst(mQueuedActions[IMMEDIATE_TASK]);
    // By place, since an action may make a new queue. That one waits for the next frame.
    for (std::size_t i = 0, count = mQueuedActions.size(); i < count; ++i) RunFirst(mQueuedActions.nth(i).value());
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
