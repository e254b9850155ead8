#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <span>

#include "engine/audio/audio_clip.hpp"

namespace engine {

/// Frames a second of the output. The audio clock counts them.
inline constexpr int OutputRate = 48000;
using AudioFrame = std::int64_t;

/// How a channel is to sound.
struct ChannelSettings {
    static constexpr AudioFrame Never = std::numeric_limits<AudioFrame>::max();

    AudioFrame start = 0;
    AudioFrame end = Never;
    /// It has been cut off, so it dies away over the `Channel::RampFrames` before its end.
    bool fadesOut = false;
    /// Left and right.
    Vec2 gain{1};
    float pitch = 1;
    /// In hertz; 0 for no filter.
    float lowPass = 0;
    float highPass = 0;
    /// When there are too many, those with the lowest numbers are heard.
    int priority = 128;
};

/// One run through a clip. The main thread writes `wanted`; all else belongs to whoever holds the mixer's lock.
class Channel {
public:
    /// How long a change of gain is spread over, so that it doesn't click.
    static constexpr int RampFrames = 192;

    /// The position is in seconds of the clip.
    Channel(std::shared_ptr<const AudioClip> clip, double position);

    /// Makes `wanted` take effect.
    void Commit();
    /// A channel that isn't audible keeps its place in the clip, and comes in and goes out as smoothly as a change of
    /// gain.
    void SetAudible(bool audible);
    /// Whether it has anything to play among the `count` frames from `first` on.
    bool SoundsWithin(AudioFrame first, AudioFrame count) const;
    /// Adds its part of the frames from `first` on.
    void MixInto(std::span<Vec2> output, AudioFrame first);
    void Skip(AudioFrame first, AudioFrame count);
    bool HasEnded(AudioFrame now) const;

    ChannelSettings wanted;

private:
    /// Frames that the mixer reads, filters and adds in turn, in buffers on its stack.
    static constexpr std::size_t BlockFrames = 256;
    /// The frames side by side, each of its sides in turn.
    template <std::size_t Sides>
    using Block = std::array<float, BlockFrames * Sides>;
    /// Four floats, which the compiler keeps in one vector register and works on with one instruction.
    using Float4 = float __attribute__((vector_size(16)));

    /// Two poles, Butterworth, with trapezoidal integrators: a form that stays stable while the cut-off moves. The
    /// mixer runs it over every frame of every voice. Since it is linear, four steps at once are one product of a
    /// larger matrix, whose chain from one state to the next is no longer than a single step's: so it runs four frames
    /// at a time, in the lanes of vectors, and one step at a time only for the frames left over.
    class Filter {
    public:
        enum class Pass { Low, High };

        explicit Filter(Pass kept);

        void SetCutOff(float hertz);
        /// The first `count` frames, in place.
        template <std::size_t Sides>
        void Run(Block<Sides>& samples, std::size_t count);

    private:
        /// The two halves of one filtered sample: below the cut-off and above it.
        struct Output {
            float low;
            float high;
        };

        static constexpr float Damping = std::numbers::sqrt2_v<float>;

        Output Step(float input, float& bandState, float& lowState) const {
            const float fromLow = input - lowState;
            const float bandOut = bandState * bandGain + fromLow * inputGain;
            const float lowOut = lowState + bandState * inputGain + fromLow * lowGain;
            bandState = bandOut * 2 - bandState;
            lowState = lowOut * 2 - lowState;
            return {lowOut, input - bandOut * Damping - lowOut};
        }

        /// Four steps at once, from the two states and the four inputs: the kept output of each frame, and the two
        /// states, band and low, after the last.
        struct FourSteps {
            std::array<float, 4> outputFromBand{};
            std::array<float, 4> outputFromLow{};
            /// By input, then by frame.
            std::array<std::array<float, 4>, 4> outputFromInput{};
            std::array<float, 2> nextFromBand{};
            std::array<float, 2> nextFromLow{};
            /// By input, then by state.
            std::array<std::array<float, 2>, 4> nextFromInput{};
        };

        Pass pass;
        float cutOff = -1;
        float bandGain = 1;
        float inputGain = 0;
        float lowGain = 0;
        FourSteps fourSteps;
        /// What the two integrators hold, left and right.
        std::array<float, 2> band{};
        std::array<float, 2> low{};
    };

    /// Ramps the gain towards the settings' or, while it isn't audible, towards silence.
    void AimGain();
    double Stride() const;
    template <std::size_t Sides>
    void MixFiltered(bool low, bool high, std::span<Vec2> output, AudioFrame first, AudioFrame begin, AudioFrame end);
    /// The frames from `begin` to `end`, of those in `output`, which starts at `first`.
    template <std::size_t Sides, bool LowPass, bool HighPass>
    void Mix(std::span<Vec2> output, AudioFrame first, AudioFrame begin, AudioFrame end);
    /// Reads, from the cursor on, at most `most` frames, or fewer where the clip ends, and says how many.
    template <std::size_t Sides>
    std::size_t Read(Block<Sides>& samples, AudioFrame most);
    /// Adds the samples into the output at the gain, which ramps on; `from` is the first one's frame.
    template <std::size_t Sides>
    void Add(const Block<Sides>& samples, std::span<Vec2> output, AudioFrame from);

    std::shared_ptr<const AudioClip> clip;
    ChannelSettings settings;
    /// In frames of the clip.
    double cursor;
    bool hasBegun = false;
    bool isAudible = true;
    Vec2 aim{0};
    Vec2 gain{0};
    Vec2 gainStep{0};
    int rampLeft = 0;
    Filter lowPass{Filter::Pass::Low};
    Filter highPass{Filter::Pass::High};
};

}  // namespace engine
