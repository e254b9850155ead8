#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.hpp"

namespace engine {

namespace detail {
struct RunningRoutine;
}

/// Work that spans frames, written as a coroutine. It does nothing until it is started or awaited, and then runs at
/// once up to its first wait. A parent resumes in the frame in which its child ends, and catches what that throws.
/// Stopping a routine destroys its locals.
///
/// Take arguments by value, and never make a capturing lambda a routine: neither would outlive the first wait.
/// g++ 12.2 destroys an aggregate or a lambda twice when it is a temporary inside a `co_await` expression. Unless it
/// is trivially destructible, give it a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        detail::RunningRoutine* running = nullptr;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return !frame; }
    void await_suspend(Frame parent) const;
    void await_resume() const;

private:
    friend struct detail::RunningRoutine;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine waits for; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

    explicit Wait(Kind kind = Kind::GameTime, double due = 0, std::function<bool()> condition = {})
        : kind(kind), due(due), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    friend struct detail::RunningRoutine;

    Kind kind;
    double due;
    std::function<bool()> condition;
};

Wait NextFrame();
/// After this frame has been drawn.
Wait EndOfFrame();
/// Scaled game time, and at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asks at once and then in every frame.
Wait Until(std::function<bool()> condition);

/// Names a started routine. It may be dropped, or outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    /// Harmless on one that has ended. A routine that stops itself ends at its next wait.
    void Stop() const;
    Wait Finished() const;

private:
    std::weak_ptr<detail::RunningRoutine> running;
};

/// Runs the routine up to its first wait. It ends with its owner; what it throws is logged.
RoutineHandle StartRoutine(const Referable& owner, Routine routine);
void StopRoutinesOf(const Referable& owner);
void StopAllRoutines();

/// The frame loop's two calls.
void ResumeRoutines();
void ResumeEndOfFrameRoutines();

}  // namespace engine
