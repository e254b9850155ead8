#pragma once

#include "base/routines/routine_runner.hpp"
#include "base/singletons/singleton.hpp"

namespace ORVIK {

/// Runs routines and queued actions for code that has no scene object, on a runner that survives scene loads.
class RoutineManager final : public Singleton<RoutineManager> {
public:
    using Action = RoutineRunner::Action;

    RoutineManager();

    // Once disposed, the manager has no runner left: whatever is handed to it afterwards is dropped, as the queues and
    // routines that it held were, rather than failing at a caller that still holds the instance.

    void DoAction(engine::Routine routine);
    void DoAction(std::vector<Action> actionList) { DoAction(RoutineRunner::ActionOneByOne(std::move(actionList))); }
    void DoActionWithDelay(std::vector<Action> actionList, float delay) {
        DoAction(RoutineRunner::ActionOneByOneWithDelay(std::move(actionList), delay));
    }

    void QueueAction(const std::string& taskName, Action action);
    void ImmediateAction(Action action);
    void ClearQueue(const std::string& taskName);

    /// Destroys the runner, with its routines and queues.
    void Dispose() override;

private:
    engine::Ref<RoutineRunner> m_Hoster;
};

}  // namespace ORVIK
