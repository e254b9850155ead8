/*
 * Checks how routines interleave with frames. The fixture's coroutines append each step and its
 * frame number to one shared list, which the tests compare whole, so that both order and timing
 * count. A test starts routines on a component, ticks the frames, then compares.
 */
#include "engine/core/routine.hpp"

#include "engine/core/scope_exit.hpp"
#include "engine/scene/destruction.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

class RoutineTest : public support::EngineTest {
protected:
    void Note(const std::string& step) { steps.push_back(step + std::to_string(Time::FrameCount())); }

    Routine Child(bool fail) {
        Note("child");
        co_await NextFrame();
        if (fail) throw std::runtime_error("child failed");
    }

    Routine Parent(bool fail) {
        co_await Child(fail);
        Note("back");
        co_await EndOfFrame();
        Note("end");
        co_await Seconds(0.04f);
        Note("late");
    }

    // Taken by value, the function lives in the coroutine's own frame; a reference would dangle
    // after the statement that starts the routine.
    Routine Endless(std::function<void()> eachFrame) {
        const ScopeExit left([this] { Note("left"); });
        for (;; eachFrame()) co_await NextFrame();
    }

    std::vector<std::string> steps;
    Ref<Component> host = SceneObject::Create("host").AddComponent<Component>();
};

TEST_F(RoutineTest, RunsAtOnceAndResumesItsParentInTheSameFrame) {
    const RoutineHandle handle = host->StartRoutine(Parent(false));
    Tick(6);
    // 0.04 s is 2.4 frames at 60 a second, so "late" comes three frames after "end1".
    EXPECT_THAT(steps, ElementsAre("child0", "back1", "end1", "late4"));
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();
}

TEST_F(RoutineTest, AChildsExceptionEndsItsParentAndIsLoggedOnce) {
    host->StartRoutine(Parent(true));
    Tick(6);
    EXPECT_THAT(steps, ElementsAre("child0"));
    EXPECT_EQ(log.Count("child failed"), 1);
    log.Take();
}

TEST_F(RoutineTest, MayStopItselfAndOthersFromInsideAStep) {
    RoutineHandle first;
    RoutineHandle second;
    first = host->StartRoutine(Endless([&] {
        first.Stop();
        second.Stop();
        host->StartRoutine(Child(false));
    }));
    second = host->StartRoutine(Endless([this] { Note("never"); }));
    Tick(3);
    // The second routine is suspended and ends at once; the first is running, so its own "left1"
    // waits until its step is over, after "child1".
    EXPECT_THAT(steps, ElementsAre("left1", "child1", "left1"));
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDeactivatedWhileADelayedCallWaitsForItsEnd) {
    host->StartRoutine(Endless([] {}));
    host->CallAfter(0.02f, [this] { Note("called"); });
    host->CallAfter(1, [this] { Note("never"); });
    host->Owner().SetActive(false);
    Destroy(host->Owner(), 0.5f);
    TickFor(2);
    // The call due at 0.02 s outlives the deactivation; the one due at 1 s is lost with the object
    // at 0.5 s.
    EXPECT_THAT(steps, ElementsAre("left0", "called2"));
    EXPECT_FALSE(host);
}

}  // namespace
}  // namespace engine
