#pragma once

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
    std::size_t FrameCount() const { return samples.size() / channels; }
    /// In seconds.
    double Length() const { return static_cast<double>(FrameCount()) / sampleRate; }

    /// Left and right; the last frame stands for all that come after it.
    Vec2 FrameAt(std::size_t frame) const {
        const std::size_t first = std::min(frame * channels, samples.size() - channels);
        return Vec2(samples[first], samples[first + channels - 1]) / FullScale;
    }

private:
    static constexpr float FullScale = 32767;

    int channels = 1;
    int sampleRate = 48000;
    std::vector<std::int16_t> samples;
};

}  // namespace engine
