/*
 * Steps an animator through small clips and checks its events, triggers, fades and layers. The
 * fixture sets up the clips and a controller as built-in assets, then spawns an object whose
 * child, the arm, shows the pose by its position, while BlowCounter counts the events that clips
 * send it.
 */
#include "engine/motion/animator.hpp"

#include "engine/resources/resources.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

struct BlowCounter final : Component {
    // Clip events find the method by this name, so it has to match the handler written in the
    // clips.
    static void Describe(Fields<BlowCounter>& fields) { fields.Handler("Blow", &BlowCounter::Blow); }
    void Blow() { ++blows; }

    int blows = 0;
};

const RegisterComponents<BlowCounter> registration;

class AnimatorTest : public support::EngineTest {
protected:
    AnimatorTest() {
        const auto clip = [](const char* address, const char* yaml) {
            return AssetRecord{.address = address, .type = "AnimationClip", .fields = support::Yaml(yaml)};
        };
        // A position key is a time followed by an offset, which is added to the arm's own
        // position.
        SetBuiltIn({
            clip("raise", "{tracks: {arm: {position: [[0, 0, 2, 0]]}}}"),
            clip("drum", "{length: 0.5, loop: true, events: [{time: 0.25, handler: Blow}]}"),
            clip("strike", "{events: [{time: 0.5, handler: Blow}], tracks: {arm: {position: [[0, 4, 0, 0]]}}}"),
            {.address = "rules", .type = "AnimatorController", .fields = support::Yaml(R"(
                clips: {raise: raise, strike: strike, drum: drum}
                layers:
                  - fade: 0.5
                    states:
                      - {name: Rest, blendClip: raise, blendBy: Pace}
                      - {name: Strike, clip: strike, next: Rest}
                      - {name: Drum, clip: drum}
                    transitions:
                      - {from: [Rest], to: Strike, trigger: Go}
                      - {to: Drum, when: Drumming}
                  - states: [{name: None}, {name: Raise, clip: raise}])")},
        });
        SceneObject& object = Spawn(R"({name: it, Animator: {controller: rules}, BlowCounter: {},
                                        children: [{name: arm, position: [1, 0, 0]}]})");
        animator = object.Require<Animator>();
        counter = object.Require<BlowCounter>();
    }

    Vec3 Arm() const { return animator->Owner().Child(0).GetTransform().LocalPosition(); }

    Ref<Animator> animator;
    Ref<BlowCounter> counter;
};

TEST_F(AnimatorTest, AnEventFiresOnceForEachPassWhateverTheFrameLength) {
    for (const float frame : {0.01f, 0.25f, 0.3f}) {
        counter->blows = 0;
        animator->SetTrigger("Go");
        Tick(ToInt(3 / frame), frame);
        EXPECT_EQ(counter->blows, 1) << frame;
        EXPECT_TRUE(animator->IsInState("Rest"));
    }
    counter->blows = 0;
    animator->speed = 8;
    animator->SetBool("Drumming", true);
    // At speed 8 a quarter second covers two seconds of clip: four passes of the half-second loop,
    // and so four events in a single frame.
    Tick(1, 0.25f);
    EXPECT_EQ(counter->blows, 4);
}

TEST_F(AnimatorTest, ATriggerWaitsForATransitionAndAnInterruptedClipFiresNothing) {
    std::vector<std::string> entered;
    animator->stateEntered.Add([&](std::string_view state) { entered.emplace_back(state); });
    animator->Play("Strike");
    // Go leads out of Rest only, so the trigger stays set through the first Strike and starts the
    // second, which is cut off before its event at 0.5.
    animator->SetTrigger("Go");
    TickFor(1.2f);
    EXPECT_THAT(entered, testing::ElementsAre("Strike", "Rest", "Strike"));
    animator->Play("Rest");
    TickFor(1);
    EXPECT_EQ(counter->blows, 1);
    EXPECT_THROW(animator->Play("Dance"), std::invalid_argument);
}

TEST_F(AnimatorTest, FadesBlendsAndLayersAddToTheRestPose) {
    animator->SetFloat("Pace", 0.5f);
    Tick();
    // Half of raise, (0, 1, 0), on top of the arm's (1, 0, 0).
    EXPECT_EQ(Arm(), Vec3(1, 1, 0));
    animator->SetTrigger("Go");
    Tick(1, 0.25f);
    // Halfway through the 0.5 fade: half of (4, 0, 0) from strike and half of (0, 1, 0) from Rest,
    // plus (1, 0, 0).
    EXPECT_EQ(Arm(), Vec3(3, 0.5f, 0));
    animator->Play("Raise", 1);
    Tick(1, 0.25f);
    // The fade is over, so strike counts in full, and the second layer adds raise.
    EXPECT_EQ(Arm(), Vec3(5, 2, 0));
    animator->OverrideClip("strike", Resources().Load<AnimationClip>("raise"));
    Tick();
    EXPECT_EQ(Arm(), Vec3(1, 4, 0));
}

}  // namespace
}  // namespace engine
