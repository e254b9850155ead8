#pragma once

#include <cstdint>
#include <limits>
#include <memory>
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

    /// Makes `wanted` take effect. A channel that isn't audible keeps its place in the clip.
    void Commit(bool audible);
    /// Adds its part of the frames from `first` on.
    void MixInto(std::span<Vec2> output, AudioFrame first);
    void Skip(AudioFrame first, AudioFrame count);
    bool HasEnded(AudioFrame now) const;

    ChannelSettings wanted;

private:
    /// Two poles, in a form that stays stable while the cut-off moves.
    class Filter {
    public:
        struct Output {
            Vec2 low;
            Vec2 high;
        };

        void SetCutOff(float hertz);
        Output Step(Vec2 input);

    private:
        float slope = 0;
        Vec2 band{0};
        Vec2 low{0};
    };

    double Stride() const;
    Vec2 NextFrame();

    std::shared_ptr<const AudioClip> clip;
    ChannelSettings settings;
    /// In frames of the clip.
    double cursor;
    bool hasBegun = false;
    Vec2 gain{0};
    Vec2 gainStep{0};
    int rampLeft = 0;
    Filter lowPass;
    Filter highPass;
};

}  // namespace engine
