/*
 * Takes a task's turn and settles a delay task after its run.
 */
#include "framework/core/timer_tasks.hpp"

#include "engine/core/log.hpp"

namespace Velmora {

bool BaseTask::TakeTurn(bool isBusy) {
    // Checked first, so a cancelled task leaves even a busy frame.
    if (IsCanceled()) return true;
    if (isBusy && !busyRun) return false;
    if (taskAction) engine::Guarded(taskAction);
    OnExecuted();
    return true;
}

void DelayTask::OnExecuted() {
    state = TaskState::Finished;
    taskAction = nullptr;
}

}  // namespace Velmora
