#pragma once

#include <functional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/scene/component.hpp"

namespace engine {
class WebRequest;
}

namespace ORVIK {

/// Hosts routines, and works off named queues of actions: in each frame all of "immediate", and then one action of
/// every queue, in the order in which the queues were made.
class RoutineRunner final : public engine::Component {
public:
    using Action = std::function<void()>;

    void AddActionToQueue(const std::string& taskName, Action action) {
        mQueuedActions[taskName].Push(std::move(action));
    }
    void AddActionToImmediate(Action action) { AddActionToQueue(IMMEDIATE_TASK, std::move(action)); }
    void ClearQueue(const std::string& taskName);

    // Ready-made routines, whose waits are in game time.

    /// One in each frame, the first at once.
    static engine::Routine ActionOneByOne(std::vector<Action> actions);
    /// Waits after each, the last too.
    static engine::Routine ActionOneByOneWithDelay(std::vector<Action> actions, float delayTime);
    static engine::Routine ActionAfterDelay(Action action, float delayTime);
    static engine::Routine DelayBetweenActions(Action a, float delayTime, Action b);
    /// These two wait first, and go on while the function gives true.
    static engine::Routine InfiniteDoOneAction(std::function<bool()> action, float interval);
    static engine::Routine EveryFrameDoOneAction(std::function<bool()> action);
    /// Calls back when the request is done, whatever its outcome.
    static engine::Routine WWWLoader(std::string path, std::function<void(const engine::WebRequest&)> onSucceed);

    template <class T, std::invocable<T&> Function>
    static engine::Routine ActionAfterDelay(Function action, float delayTime, T para) {
        return ActionAfterDelay(std::bind_front(std::move(action), std::move(para)), delayTime);
    }

private:
    static constexpr const char* IMMEDIATE_TASK = "immediate";

    /// First in, first out. It is made with room for a burst of actions, and keeps what room it has gained.
    class ActionQueue {
    public:
        ActionQueue() { actions.reserve(InitialRoom); }

        bool Empty() const { return next == actions.size(); }
        void Push(Action action) { actions.push_back(std::move(action)); }
        Action Pop();
        void Clear() { actions.clear(), next = 0; }

    private:
        static constexpr std::size_t InitialRoom = 128;

        std::vector<Action> actions;
        std::size_t next = 0;
    };

    void OnUpdate() override;

    tsl::ordered_map<std::string, ActionQueue> mQueuedActions;
    Action mInvokeAction;
};

}  // namespace ORVIK
