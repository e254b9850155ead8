#include <numbers>

#include "engine/audio/audio_filters.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/scene/destruction.hpp"
#include "support/engine_test.hpp"
#include "support/samples.hpp"

namespace engine {
namespace {

using support::Peak;
using support::Sounding;

class Mixer : public support::EngineTest {
protected:
    Mixer() { Audio().StartRecording(); }

    /// A second of a wave at half of full scale; 0 Hz is a constant level.
    static AudioSource& NewSource(float hertz = 0) {
        std::vector<float> samples(OutputRate);
        for (int i = 0; i < OutputRate; ++i) samples[i] = std::cos(2 * std::numbers::pi * hertz * i / OutputRate) / 2;
        const auto clip = std::make_shared<AudioClip>();
        clip->OnLoaded(AudioClip::Encode(samples));
        auto& source = SceneObject::Create("source").AddComponent<AudioSource>();
        source.settings.clip = clip;
        return source;
    }

    /// Commits what was changed, and records from the moment of the change.
    std::vector<Vec2> Record(float seconds) {
        Tick(1, 0);
        Audio().TakeRecording();
        TickFor(seconds);
        return Audio().TakeRecording();
    }

    Vec2 SettledPeak() { return Peak(std::span<const Vec2>(Record(0.05f)).last(480)); }
};

TEST_F(Mixer, StartsAndEndsOnTheSampleAndBothCanBeMoved) {
    AudioSource& source = NewSource();
    source.PlayScheduled(0.05);
    source.SetScheduledEndTime(0.06);
    Tick(1, 0);
    source.SetScheduledStartTime(0.1001);
    source.SetScheduledEndTime(0.2);
    const auto samples = Record(0.3f);
    EXPECT_EQ(Sounding(samples).data() - samples.data(), 4805);
    EXPECT_EQ(Sounding(samples).size(), 9600 - 4805);
    EXPECT_EQ(Audio().ChannelCount(), 0);
}

TEST_F(Mixer, PitchResamplesFromThePosition) {
    AudioSource& source = NewSource();
    source.SetPosition(0.5);
    source.SetPitch(2);
    source.Play();
    EXPECT_EQ(Sounding(Record(0.5f)).size(), OutputRate / 4);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Mixer, ChangesOfGainAndStopsDoNotClick) {
    AudioSource& source = NewSource();
    source.Play();
    Record(0.05f);
    const std::function<void()> changes[] = {[&] { source.settings.mute = true; },
                                             [&] { source.settings.mute = false; },
                                             [&] { DestroyImmediate(source.Owner()); }};
    float previous = 0.5f;
    for (const auto& change : changes) {
        const float before = previous;
        change();
        for (const Vec2& frame : Record(0.05f)) ASSERT_NEAR(frame.x, std::exchange(previous, frame.x), 0.01);
        EXPECT_NEAR(previous, 0.5f - before, 0.001);
    }
}

TEST_F(Mixer, GroupsPanAndDistanceSetTheGain) {
    AudioMixer mixer;
    mixer.Read(support::Yaml("{name: Master, volume: -14, children: [{name: Music, volume: -6}]}"));
    AudioSource& source = NewSource();
    source.settings.outputGroup = mixer.FindGroup("Music");
    source.settings.stereoPan = -0.5f;
    source.Play();
    EXPECT_LT(glm::distance(SettledPeak(), Vec2(0.05f, 0.025f)), 0.001);

    source.settings = {.clip = source.settings.clip, .spatialBlend = 1, .minDistance = 2, .maxDistance = 10};
    SceneObject::Create("ears").AddComponent<AudioListener>().GetTransform().SetPosition({-6, 0, 0});
    EXPECT_LT(glm::distance(SettledPeak(), Vec2(0, 0.25f)), 0.001);
}

TEST_F(Mixer, FiltersPassOnlyTheirSide) {
    for (const float hertz : {100.0f, 8000.0f}) {
        AudioSource& source = NewSource(hertz);
        auto& lowPass = source.Owner().AddComponent<AudioLowPassFilter>();
        lowPass.cutoffFrequency = 1000;
        source.Play();
        EXPECT_NEAR(SettledPeak().x, hertz < 1000 ? 0.5 : 0, 0.02) << hertz;
        lowPass.SetEnabled(false);
        source.Owner().AddComponent<AudioHighPassFilter>().cutoffFrequency = 1000;
        EXPECT_NEAR(SettledPeak().x, hertz < 1000 ? 0 : 0.5, 0.06) << hertz;
        source.Stop();
    }
}

TEST_F(Mixer, AStereoClipKeepsItsSidesThroughPitchAndFilters) {
    // A constant level on each side, which a low pass lets through and a high pass takes away.
    const auto clip = std::make_shared<AudioClip>();
    FieldTableOf<AudioClip>().Read(clip.get(), support::Yaml("{channels: 2}"), {});
    std::vector<float> samples;
    for (int i = 0; i < OutputRate; ++i) samples.insert(samples.end(), {0.5f, -0.25f});
    clip->OnLoaded(AudioClip::Encode(samples));
    auto& source = SceneObject::Create("source").AddComponent<AudioSource>();
    source.settings.clip = clip;
    source.SetPitch(1.5f);
    auto& lowPass = source.Owner().AddComponent<AudioLowPassFilter>();
    lowPass.cutoffFrequency = 500;
    source.Play();
    EXPECT_LT(glm::distance(SettledPeak(), Vec2(0.5f, 0.25f)), 0.001);
    source.Owner().AddComponent<AudioHighPassFilter>().cutoffFrequency = 500;
    EXPECT_LT(glm::length(SettledPeak()), 0.001);
    lowPass.SetEnabled(false);
    source.settings.mute = true;
    EXPECT_EQ(SettledPeak(), Vec2(0));
    EXPECT_EQ(Sounding(Record(1)).size(), 0);
    EXPECT_FALSE(source.IsPlaying()) << "a muted clip still runs to its end, at its pitch";
}

TEST_F(Mixer, TheLeastImportantChannelsFallSilentOnceTheOthersSound) {
    AudioSource& least = NewSource();
    least.settings.priority = 200;
    least.Play();
    std::vector<AudioSource*> others;
    while (others.size() < AudioSystem::MaxAudibleChannels) {
        others.push_back(&NewSource());
        others.back()->settings.volume = 0;
        others.back()->PlayScheduled(Audio().Now() + 0.2);
    }
    EXPECT_NEAR(SettledPeak().x, 0.5, 0.001);
    TickFor(0.2f);
    EXPECT_EQ(SettledPeak().x, 0);
    others.back()->Stop();
    EXPECT_NEAR(SettledPeak().x, 0.5, 0.001);
}

TEST_F(Mixer, ADeviceDrivesTheClockAndPlaysClipsToTheirEnd) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio().OpenDevice());
    AudioSource& source = NewSource();
    source.SetPosition(0.9);
    source.Play();
    EXPECT_TRUE(WaitUntil([] { return Audio().ChannelCount() == 0; }));
    EXPECT_GE(Audio().Now(), 0.1);
}

}  // namespace
}  // namespace engine
