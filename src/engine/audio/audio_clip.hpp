#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/field_codecs.hpp"

namespace engine {

/// A sound in memory, mono or stereo. Its payload is 16-bit samples, the channels of a frame side by side.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view Extension = ".pcm";

    static void Describe(Fields<AudioClip>& fields) {
        fields.Add("channels", &AudioClip::channels).Add("sampleRate", &AudioClip::sampleRate);
    }

    /// The payload for samples from -1 to 1.
    static Bytes Encode(std::span<const float> samples);

    void OnLoaded(ByteSpan payload) override;

    int SampleRate() const { return sampleRate; }
    std::size_t FrameCount() const { return frameCount; }
    /// In seconds.
    double Length() const { return static_cast<double>(FrameCount()) / sampleRate; }

    int ChannelCount() const { return channels; }

    /// A sample of this size is at full level, 1.
    static constexpr float FullScale = 32767;

    /// A frame and the next, their channels side by side, each from -`FullScale` to `FullScale`, in a clip of
    /// `Channels` channels, which a mixer's loop knows in advance. The frame may be the last, which the one after
    /// repeats, so that a mixer can read between any frame and the next without a check.
    template <std::size_t Channels>
    std::array<std::int16_t, 2 * Channels> PairAt(std::size_t frame) const {
        std::array<std::int16_t, 2 * Channels> pair;
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(frame * Channels), pair.size(), pair.begin());
        return pair;
    }

private:
    int channels = 1;
    int sampleRate = 48000;
    std::size_t frameCount = 0;
    /// The frames side by side, and the last once more.
    std::vector<std::int16_t> samples;
};

}  // namespace engine
