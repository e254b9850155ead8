#pragma once

#include <utility>

namespace engine {

/// Runs an action when its scope is left, also by an exception or because a routine was stopped.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action(std::move(action)) {}
    ~ScopeExit() { action(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action action;
};

}  // namespace engine
