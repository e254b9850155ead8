/*
 * Records what the audio system mixes and compares it with levels worked out by hand or by a plain
 * reference mixer. Record first ticks a frame of no length so that changed settings take hold,
 * drops what was recorded until then, and returns the frames of the time asked for. PlainMix and
 * PlainFilter do the mixer's work one frame at a time as the reference. The last test opens a
 * device, after which the clock no longer follows the ticks.
 */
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

    // Looks only at the last 480 of 2400 frames, when gain ramps and filters have settled.
    Vec2 SettledPeak() { return Peak(std::span<const Vec2>(Record(0.05f)).last(480)); }
};

TEST_F(Mixer, StartsAndEndsOnTheSampleAndBothCanBeMoved) {
    AudioSource& source = NewSource();
    source.PlayScheduled(0.05);
    source.SetScheduledEndTime(0.06);
    Tick(1, 0);
    // Neither time has come yet, so both can still move. At 48000 frames a second 0.1001 falls on
    // 4804.8, so the first frame to sound is 4805; the end, 0.2, is 9600.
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
    // Half of the clip is left, and at pitch 2 it lasts a quarter of a second.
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
        // The changes swing the level between 0.5 and 0, so the one expected is 0.5 less the one
        // before. That has to be kept here, since the loop below overwrites previous with every
        // frame.
        const float before = previous;
        change();
        // Steps of at most 0.01 spread the swing over 50 frames or so, even when the source itself
        // has been destroyed.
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
    // The groups add up to -20 dB, a tenth: 0.5 becomes 0.05 on the left, and the pan halves the
    // right.
    EXPECT_LT(glm::distance(SettledPeak(), Vec2(0.05f, 0.025f)), 0.001);

    // Assigning whole settings also drops the group and the pan. The source is 6 away to the
    // listener's right, halfway between 2 and 10, so half of the level is left, on that side
    // alone.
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
        // Two poles leave about 1/64 of a tone three octaves above the cut-off, some 0.008 here.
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
    // Encode sees a flat row of samples, so the clip must learn from this field how many belong to
    // a frame.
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
    // At pitch 1.5 the clip is over in two thirds of a second, so one second sees it out.
    EXPECT_EQ(Sounding(Record(1)).size(), 0);
    EXPECT_FALSE(source.IsPlaying()) << "a muted clip still runs to its end, at its pitch";
}

/// Two poles, Butterworth, with trapezoidal integrators, in double and as plainly as they are defined.
class PlainFilter {
public:
    // The cut-off must lie below half of OutputRate, where the tangent has its pole; 12000 Hz
    // gives a slope of 1.
    explicit PlainFilter(float hertz) : slope(std::tan(std::numbers::pi * hertz / OutputRate)) {}

    /// Below the cut-off, and above it.
    std::pair<double, double> Step(double input, int side) {
        // Band depends on the high output of the same step, which depends on band again. This line
        // is that loop solved for band, so no output lags by a sample. The divisor is at least 1,
        // as the slope is not negative.
        const double band = (bands[side] + slope * (input - lows[side])) / (1 + slope * (slope + Damping));
        const double low = lows[side] + slope * band;
        // Only now may the states move on, as both outputs are worked out from the old ones.
        bands[side] = 2 * band - bands[side];
        lows[side] = 2 * low - lows[side];
        return {low, input - Damping * band - low};
    }

private:
    static constexpr double Damping = std::numbers::sqrt2;
    double slope;
    std::array<double, 2> bands{};
    std::array<double, 2> lows{};
};

/// A voice mixed one frame at a time, in double: what the mixer's blocks of vectors must come to.
std::vector<Vec2> PlainMix(std::span<const std::int16_t> samples, int channels, double pitch, float lowPass,
                           float highPass) {
    PlainFilter low(lowPass);
    PlainFilter high(highPass);
    const auto frames = samples.size() / channels;
    std::vector<Vec2> mixed;
    // Yields one frame per step while inside the clip: 2003 frames at pitch 1.25 make 1603.
    for (double position = 0; position < static_cast<double>(frames); position += pitch) {
        const auto index = static_cast<std::size_t>(position);
        double sides[2];
        for (int side = 0; side < channels; ++side) {
            const double from = samples[index * channels + side];
            // The last frame has no successor and is blended with itself, not read past the end.
            const double to = samples[std::min(index + 1, frames - 1) * channels + side];
            double sample = from + (to - from) * (position - static_cast<double>(index));
            if (lowPass > 0) sample = low.Step(sample, side).first;
            if (highPass > 0) sample = high.Step(sample, side).second;
            sides[side] = sample / AudioClip::FullScale;
        }
        // A mono voice fills only the first side, which then goes to both.
        mixed.emplace_back(sides[0], sides[channels - 1]);
    }
    return mixed;
}

TEST_F(Mixer, FilteredPitchedVoicesComeOutAsAPlainMixFrameByFrame) {
    struct Case {
        int channels;
        float pitch;
        float lowPass;
        float highPass;
    };
    // The clip's length makes most of them end a few frames past a multiple of four.
    constexpr int ClipFrames = 2003;
    const Case cases[] = {{1, 1, 0, 0},       {1, 0.75f, 2000, 0}, {1, 1.9f, 0, 300},     {1, 1.25f, 3000, 200},
                          {2, 0.75f, 900, 0}, {2, 1.5f, 0, 1500},  {2, 1.9f, 12000, 100}, {2, 0.6f, 200, 0}};
    for (const auto& [channels, pitch, lowPass, highPass] : cases) {
        // Partials low and high, different on each side.
        std::vector<float> samples;
        for (int i = 0; i < ClipFrames; ++i) {
            for (int side = 0; side < channels; ++side) {
                samples.push_back(0.2f * std::cos(0.01f * i * (side + 1)) + 0.15f * std::sin(1.3f * i + side) +
                                  0.1f * std::cos(2.9f * i));
            }
        }
        // Both mixes start from the same 16-bit samples, so rounding in Encode is not counted as a
        // difference.
        const Bytes payload = AudioClip::Encode(samples);
        const auto clip = std::make_shared<AudioClip>();
        FieldTableOf<AudioClip>().Read(clip.get(), support::Yaml(fmt::format("{{channels: {}}}", channels)), {});
        clip->OnLoaded(payload);
        auto& source = SceneObject::Create("source").AddComponent<AudioSource>();
        source.settings.clip = clip;
        source.SetPitch(pitch);
        if (lowPass > 0) source.Owner().AddComponent<AudioLowPassFilter>().cutoffFrequency = lowPass;
        if (highPass > 0) source.Owner().AddComponent<AudioHighPassFilter>().cutoffFrequency = highPass;
        source.Play();

        // 4800 frames hold the longest case, 3339 at pitch 0.6, so each voice is over before the
        // next one starts.
        const std::vector<Vec2> recorded = Record(0.1f);
        const std::vector<Vec2> expected =
            PlainMix(ByteReader(payload).ReadArray<std::int16_t>(), channels, pitch, lowPass, highPass);
        const auto sounding = Sounding(recorded);
        ASSERT_EQ(sounding.size(), expected.size()) << channels << " " << pitch;
        float worst = 0;
        for (std::size_t i = 0; i < expected.size(); ++i)
            worst = std::max(worst, glm::distance(sounding[i], expected[i]));
        EXPECT_LT(worst, 1e-5) << channels << " channels at " << pitch << ", " << lowPass << " and " << highPass
                               << " Hz";
    }
}

TEST_F(Mixer, TheLeastImportantChannelsFallSilentOnceTheOthersSound) {
    AudioSource& least = NewSource();
    least.settings.priority = 200;
    least.Play();
    std::vector<AudioSource*> others;
    // With the first source this makes one more than can be heard at once. The others have no
    // volume, so the peak shows the first alone, and until they start in 0.2 seconds they take no
    // place from it.
    while (others.size() < AudioSystem::MaxAudibleChannels) {
        others.push_back(&NewSource());
        others.back()->settings.volume = 0;
        others.back()->PlayScheduled(Audio().Now() + 0.2);
    }
    EXPECT_NEAR(SettledPeak().x, 0.5, 0.001);
    TickFor(0.2f);
    EXPECT_EQ(SettledPeak().x, 0);
    // A place comes free, and the displaced source is heard again.
    others.back()->Stop();
    EXPECT_NEAR(SettledPeak().x, 0.5, 0.001);
}

TEST_F(Mixer, ADeviceDrivesTheClockAndPlaysClipsToTheirEnd) {
    // SDL picks its driver when audio opens, so this has to be set first.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio().OpenDevice());
    AudioSource& source = NewSource();
    // Leaves a tenth of a second to play, which the clock must have passed by the end.
    source.SetPosition(0.9);
    source.Play();
    EXPECT_TRUE(WaitUntil([] { return Audio().ChannelCount() == 0; }));
    EXPECT_GE(Audio().Now(), 0.1);
}

}  // namespace
}  // namespace engine
