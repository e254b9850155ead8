/*
 * Runs coroutines over many frames from one global list. `StartRoutine` lists a routine and steps
 * it to its first wait; after that, each resume pass steps those whose wait is due. Awaiting a
 * child pushes its frame on the routine's stack, awaiting a `Wait` records it, and both give
 * control back to the loop in `Step`. A stopped routine keeps its entry until the end of a resume
 * pass, so the indices of a walk stay valid.
 */
#include "engine/core/routine.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"
#include "engine/core/log.hpp"

namespace engine {

/// A started routine with the children that it is waiting for.
struct detail::RunningRoutine {
    RunningRoutine(const Referable& owner, Routine routine) : owner(owner), root(std::move(routine)) {
        if (root.frame) Enter(root.frame);
    }

    bool IsRunning() const { return !stopped && !stack.empty() && owner; }

    void Enter(Routine::Frame frame) {
        frame.promise().running = this;
        stack.push_back(frame);
    }

    void Suspend(Wait next) {
        wait = std::move(next);
        waiting = true;
        waitFrame = Time::FrameCount();
    }

    bool WaitsForEndOfFrame() const { return wait.kind == Wait::Kind::EndOfFrame; }

    bool IsDue() {
        if (WaitsForEndOfFrame()) return true;
        // Makes other waits last at least one frame. `NextFrame` is a game-time wait with due 0,
        // so only this check holds it back.
        if (waitFrame == Time::FrameCount()) return false;
        if (wait.kind == Wait::Kind::GameTime) return Time::Now() >= wait.due;
        if (wait.kind == Wait::Kind::RealTime) return Time::RealTime() >= wait.due;
        return wait.condition();
    }

    /// Children are entered and left by this loop, not by recursion, so a long run of them can't exhaust the stack.
    void Step() {
        stepping = true;
        waiting = false;
        while (!waiting && IsRunning()) {
            // The top decides who runs next: a child just entered, or the parent once its finished
            // child is popped.
            const Routine::Frame frame = stack.back();
            frame.resume();
            if (frame.done()) stack.pop_back();
        }
        stepping = false;
        // `await_resume` rethrows a child's error in its parent, so only what leaves the root is
        // logged here.
        if (root.frame && root.frame.promise().error) LogException(root.frame.promise().error);
        if (!IsRunning()) Stop();
    }

    void Stop() {
        stopped = true;
        // A coroutine must not be destroyed while it runs, so a stop from inside only sets the
        // flag; `Step` calls again once the frame has returned.
        if (stepping) return;
        stack.clear();
        // The handles on the stack own nothing. Destroying the root's frame destroys its locals,
        // and with them the child routines held there.
        root = {};
    }

    OwnerRef owner;
    Routine root;
    std::vector<Routine::Frame> stack;
    Wait wait;
    std::int64_t waitFrame = 0;
    bool waiting = false;
    bool stepping = false;
    bool stopped = false;
};

namespace {

/// The routines that have started and not yet ended, in the order they are resumed.
struct Scheduler {
    std::vector<std::shared_ptr<detail::RunningRoutine>> routines;
};

void Resume(bool endOfFrame) {
    auto& routines = Global<Scheduler>().routines;
    // NOLINTNEXTLINE(modernize-loop-convert): a routine may start others, which move the list.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        // Refers to the shared object, not to the list's element, so it survives a move of the
        // list. Routines added during the pass lie past `count`, and have had their first step
        // already.
        detail::RunningRoutine& running = *routines[i];
        bool due = false;
        const auto ask = [&] { due = running.WaitsForEndOfFrame() == endOfFrame && running.IsDue(); };
        if (!running.IsRunning() || !Guarded(ask)) {
            running.Stop();
        } else if (due) {
            running.Step();
        }
    }
    std::erase_if(routines, [](const auto& running) { return running->stopped; });
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    // The new frame is in place before `old` destroys the previous one, so a destructor that calls
    // `Stop` again finds nothing to destroy twice.
    const Routine old(std::exchange(frame, std::exchange(other.frame, {})));
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

void Routine::await_suspend(Frame parent) const {
    parent.promise().running->Enter(frame);
}

void Routine::await_resume() const {
    if (frame && frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) {
    frame.promise().running->Suspend(std::move(*this));
}

Wait NextFrame() {
    return Wait();
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait Seconds(float seconds) {
    // Fixed when the wait is made, not when it is awaited: made at 10, `Seconds(2)` is due in the
    // first frame at 12 or later.
    return Wait(Wait::Kind::GameTime, Time::Now() + seconds);
}

Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, Time::RealTime() + seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

bool RoutineHandle::IsRunning() const {
    const auto held = running.lock();
    return held && held->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto held = running.lock()) held->Stop();
}

Wait RoutineHandle::Finished() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartRoutine(const Referable& owner, Routine routine) {
    const auto running = std::make_shared<detail::RunningRoutine>(owner, std::move(routine));
    // Listed before it runs, so that `StopAllRoutines` called from its first step reaches it too.
    Global<Scheduler>().routines.push_back(running);
    running->Step();
    return RoutineHandle(running);
}

void StopRoutinesOf(const Referable& owner) {
    const auto& routines = Global<Scheduler>().routines;
    // NOLINTNEXTLINE(modernize-loop-convert): a routine that stops may start others, which moves the list.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        // The owner must still be alive, since a `Ref` to an ended one gives null and matches
        // nothing.
        if (routines[i]->owner.Get() == &owner) routines[i]->Stop();
    }
}

void StopAllRoutines() {
    const auto& routines = Global<Scheduler>().routines;
    // NOLINTNEXTLINE(modernize-loop-convert): a routine that stops may start others, and those stop too.
    for (std::size_t i = 0; i < routines.size(); ++i) routines[i]->Stop();
}

void ResumeRoutines() {
    Resume(false);
}

void ResumeEndOfFrameRoutines() {
    Resume(true);
}

}  // namespace engine
