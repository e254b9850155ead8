/*
 * Plays the click and the music from the build's own data folder and checks how they sound: peak,
 * length, ducking, and no gaps or jumps.
 */
#include "sound_test.hpp"
#include "support/project_folders.hpp"

namespace OVLibrarySound {
namespace {

using support::Peak;

class ShippedSound : public SoundTest {
protected:
    ShippedSound() : SoundTest(support::BuildFolder() / "data") {}

    // The music goes on by itself, so everything is stopped first. The base class waits for
    // silence and would fail.
    void TearDown() override {
        MySendEvent<StopAllSoundEvent>();
        SoundTest::TearDown();
    }
};

TEST_F(ShippedSound, TheClickIsShortAndSoftAndCanBeDucked) {
    const auto click = [this] {
        Do("Common:button");
        return Record(0.6f);
    };
    const auto plain = click();
    EXPECT_THAT(Peak(plain).x, testing::AllOf(testing::Gt(0.1), testing::Lt(0.5)));
    EXPECT_LT(support::Sounding(plain).size(), engine::OutputRate / 7);

    Do("Common_VolumeDown");
    TickFor(1);
    EXPECT_LT(Peak(click()).x, Peak(plain).x / 4);
    Do("Common_VolumeDown_Reset");
    TickFor(1);
    EXPECT_NEAR(Peak(click()).x, Peak(plain).x, 0.01);
}

TEST_F(ShippedSound, TheMusicGoesRoundWithoutABreakOrAClick) {
    Do("BGM:bg");
    TickFor(2);
    Do("BGM:bg");
    for (int second = 0; second < 45; ++second) {
        const auto samples = Record(1);
        ASSERT_GT(Peak(samples).x, 0.02) << second;
        // A click shows as a leap between neighbouring frames, so a step above 0.07 counts as one.
        const auto jumps = [](engine::Vec2 a, engine::Vec2 b) { return glm::distance(a, b) > 0.07f; };
        ASSERT_EQ(std::ranges::adjacent_find(samples, jumps), samples.end()) << second;
    }
}

}  // namespace
}  // namespace OVLibrarySound
