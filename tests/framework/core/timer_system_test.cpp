/*
 * Runs timer tasks under a clock the tests control and reads the order of runs from a string of
 * marks. Tick moves the game on by whole frames, while advancing the clock inside a task makes
 * that frame seem slow. The later tests turn to the relay, which runs sliced work, passes on focus
 * changes and says when a frame has used up its time.
 */
#include "framework/core/timer_system.hpp"

#include "engine/scene/application.hpp"
#include "engine/scene/destruction.hpp"
#include "support/engine_test.hpp"

namespace Velmora {
namespace {

class TimerTest : public support::EngineTest {
protected:
    TimerSystem::Action Note(char mark) {
        return [this, mark] { ran += mark; };
    }

    // Gives the marks of these frames only, as the string is emptied for the next call.
    std::string RanIn(int frames, float seconds = 1) {
        Tick(frames, seconds);
        return std::exchange(ran, "");
    }

    Ref<TimerSystem> timer = GameArchitecture::Interface().GetSystem<TimerSystem>();
    std::string ran;
};

TEST_F(TimerTest, RunsFrameThenDelayThenRepeatTasks) {
    timer->AddRepeatTask(2, Note('r'), false, 2);
    const auto delay = timer->AddDelayTask(0, Note('d'));
    EXPECT_EQ(RanIn(1), "");
    timer->AddFrameTask([this] { timer->AddFrameTask(Note('f')); });
    // The frame task added by another frame task still runs in this frame. The repeat comes last,
    // with its 2 s just reached.
    EXPECT_EQ(RanIn(1), "fdr");
    EXPECT_EQ(RanIn(9), "r");
    // The delay task has run and is gone, so there is nothing left to remove.
    EXPECT_FALSE(timer->RemoveDelayTask(delay));
}

TEST_F(TimerTest, FreezesAtTimeScaleZeroAndCatchesUpOneRunAtATime) {
    timer->AddRepeatTask(30, Note('r'));
    engine::Time::SetScale(0);
    EXPECT_EQ(RanIn(3, 100), "");
    engine::Time::SetScale(1);
    // After 95 s the runs for 30, 60 and 90 are due, but a frame makes up for only one. The next
    // frames bring the other two, and 120 isn't reached.
    EXPECT_EQ(RanIn(1, 95), "r");
    EXPECT_EQ(RanIn(5), "rr");
}

TEST_F(TimerTest, WaitsOutBusyFramesUnlessToldOtherwise) {
    timer->AddFrameTask([this] { clock->Advance(0.04); });
    timer->AddFrameTask(Note('u'), true);
    timer->AddFrameTask(Note('1'));
    timer->AddFrameTask(Note('2'), true);
    timer->AddRepeatTask(1, Note('r'), false, 1);
    // The 0.04 s spent by the first task makes the frame busy. 'u' may run regardless, '1' has to
    // wait, and '2' waits behind it in spite of its flag, so the order is kept. The repeat task
    // waits as well.
    EXPECT_EQ(RanIn(1), "u");
    EXPECT_EQ(RanIn(1), "12r");
}

TEST_F(TimerTest, TasksMayRemoveEachOtherAndEndWithTheirObject) {
    TaskHandle<RepeatTask> first;
    TaskHandle<RepeatTask> second;
    // The handles are captured by reference because they get their values only when AddRepeatTask
    // returns, after this callback is made.
    first = timer->AddRepeatTask(1, [&] {
        EXPECT_TRUE(timer->RemoveRepeatTask(first));
        EXPECT_TRUE(timer->RemoveRepeatTask(second));
        timer->AddRepeatTask(0, Note('n'), false, 1);
    });
    second = timer->AddRepeatTask(1, Note('x'));
    engine::SceneObject& owner = engine::SceneObject::Create("owner");
    timer->AddRepeatTask(1, Note('o')).UnRegisterWhenObjectDestroyed(owner);
    // The object goes later than this call, so its task still runs once before it ends.
    engine::Destroy(owner);
    EXPECT_EQ(RanIn(4), "on");
    EXPECT_EQ(timer->TaskCount(), 0u);
}

TEST_F(TimerTest, StillTicksAfterWeeksOfPlay) {
    // Near 2.6 million seconds a float moves in steps of 0.25, so a frame's length added to one
    // would be lost. 61 s of frames must still give the runs at 30 and 60.
    timer->SetCurrentSeconds(30 * 24 * 3600);
    timer->AddRepeatTask(30, Note('r'));
    EXPECT_EQ(RanIn(61 * 60, FrameSeconds), "rr");
}

TEST_F(TimerTest, SlicesWorkOverFrames) {
    const auto slow = [this](const char& mark) {
        ran += mark;
        clock->Advance(0.06);
    };
    // Starting the routine runs the first slice at once, before any tick. After 'a' 0.06 s are
    // used and 'b' may start; at 0.12 the limit of 0.1 is passed and 'c' waits. The '|' marks the
    // break between slices, not the end.
    GameArchitecture::Interface().GetSystem<BehaviourRelaySystem>()->StartRoutine(
        timer->ExecuteBySlice(std::vector{'a', 'b', 'c'}, slow, 0.1f, Note('|')));
    EXPECT_EQ(RanIn(0), "ab");
    EXPECT_EQ(RanIn(1), "|c");
}

TEST_F(TimerTest, TheRelayIgnoresFocusChangesInItsFirstFrame) {
    GameArchitecture::Interface().RegisterEvent<ApplicationFocusEvent>(
        [this](ApplicationFocusEvent event) { ran += event.hasFocus ? '+' : '-'; });
    engine::App().SetFocused(false);
    Tick();
    engine::App().SetFocused(true);
    EXPECT_EQ(ran, "+");
}

TEST_F(TimerTest, TheFrameBudgetHoldsToTheMillisecondAfterWeeksOfPlay) {
    clock->Advance(30 * 24 * 3600 + 0.3);
    Tick();
    const Ref<BehaviourRelaySystem> relay = GameArchitecture::Interface().GetSystem<BehaviourRelaySystem>();
    std::vector<bool> busy;
    GameArchitecture::Interface().RegisterEvent<UpdateEvent>([&] {
        // The steps add up to 0, 31, 31.9 and 32.1 ms, and only the last counts as busy, so the
        // limit lies between the last two.
        for (const double step : {0.0, 0.031, 0.0009, 0.0002}) {
            clock->Advance(step);
            busy.push_back(relay->IsBusy());
        }
    });
    Tick();
    EXPECT_THAT(busy, testing::ElementsAre(false, false, false, true));
}

}  // namespace
}  // namespace Velmora
