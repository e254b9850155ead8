/*
 * Moves one scene object with tweens, advances the game by chosen frame lengths and compares the
 * transform after each step. Ticks are what carry a tween forward, so the numbers expected follow
 * from the seconds ticked so far. The last test needs no engine and samples curves directly.
 */
#include "engine/motion/curve.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/destruction.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

class TweenTest : public support::EngineTest {
protected:
    float Y() const { return object->GetTransform().LocalPosition().y; }

    Ref<SceneObject> object = SceneObject::Create("mover");
};

TEST_F(TweenTest, WaitsOutItsDelayEasesAndCompletesOnce) {
    int completions = 0;
    // The first two ticks use up the 0.5 s delay. The next two bring the move to half its second,
    // where the default ease has covered three quarters: 8 * (1 - 0.5 * 0.5) = 6.
    const Tween tween = TweenLocalMoveY(*object, 8, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    Tick(2, 0.25f);
    EXPECT_EQ(Y(), 0);
    Tick(2, 0.25f);
    EXPECT_FLOAT_EQ(Y(), 6);
    Tick(4, 0.25f);
    EXPECT_EQ(Y(), 8);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, FromJumpsAtOnceAndRelativeAddsUp) {
    // From swaps the ends: the object jumps to 5 when the tween is made, before any tick, and then
    // runs back to the 0 it came from.
    TweenLocalMoveY(*object, 5, 1).From();
    EXPECT_EQ(Y(), 5);
    Tick(1, 1);
    EXPECT_EQ(Y(), 0);
    for (int run = 0; run < 2; ++run) {
        TweenLocalMoveY(*object, -3, 1).SetRelative();
        Tick(1, 1);
    }
    EXPECT_EQ(Y(), -6);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenInOneLongFrame) {
    std::vector<float> seen;
    // The interval ends at 0.1 s, the move and the joined scale start together there, and the
    // callback comes at 0.3 s. The 5 s tick passes all of it, yet the callback must see 30, and
    // the relative move must start from that 30 to end at 35.
    Sequence(*object)
        .AppendInterval(0.1f)
        .Append(TweenLocalMoveY(*object, 30, 0.2f))
        .Join(TweenScale(*object, Vec3(2), 0.1f))
        .AppendCallback([&] { seen.push_back(Y()); })
        .Append(TweenLocalMoveY(*object, 5, 0.05f).SetRelative())
        .OnComplete([&] { seen.push_back(Y()); });
    Tick(1, 0.05f);
    EXPECT_EQ(Y(), 0);
    Tick(1, 5);
    EXPECT_THAT(seen, testing::ElementsAre(30, 35));
    EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(2));
    EXPECT_EQ(PlayingTweenCount(), 0);
    EXPECT_EQ(HeldTweenCount(), 0);
}

TEST_F(TweenTest, EndsSilentlyWithItsObjectAndLoudlyWhenKilled) {
    std::string heard;
    const auto watch = [&](const Tween& tween) {
        return tween.OnComplete([&] { heard += "complete "; }).OnKill([&] { heard += "kill "; });
    };
    watch(TweenLocalMoveY(*object, 1, 1)).Kill();
    // This tween ends because its object is destroyed, and then neither of its callbacks may run.
    watch(TweenLocalMoveY(*object, 1, 1));
    DestroyImmediate(*object);
    Tick(2, 1);
    EXPECT_EQ(heard, "kill ");
}

TEST_F(TweenTest, AShakeLeavesTheScaleAsItWas) {
    TweenShakeScale(*object, 0.15f, {.strength = 0.15f, .vibrato = 1, .randomness = 0, .fadeOut = false});
    Tick(1, 0.075f);
    // Halfway through, with neither fading nor randomness, the scale is off by the full strength.
    EXPECT_NEAR(glm::distance(object->GetTransform().LocalScale(), Vec3(1)), 0.15f, 1e-4f);
    Tick(1, 0.1f);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(1));
}

TEST(Curve, IsStraightBetweenPlainKeysAndLevelOutside) {
    const auto curve = ValueAs<Curve>(support::Yaml("[[0, 0], [1, 4], [3, 0]]"));
    // From 4 at time 1 to 0 at time 3 the slope is -2, so time 2.5 gives 1. Times -1 and 9 take
    // the value of the nearest key.
    const std::pair<float, float> cases[] = {{-1, 0}, {0.25f, 1}, {1, 4}, {2.5f, 1}, {9, 0}};
    for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    // The smooth curve is 3t² - 2t³, which at 0.25 gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
}

}  // namespace
}  // namespace engine
