/*
 * Turns float samples into a clip's 16-bit payload, and checks and unpacks such a payload on
 * loading.
 */
#include "engine/audio/audio_clip.hpp"

#include <array>
#include <cmath>

#include "engine/resources/asset_type.hpp"

namespace engine {
namespace {

const RegisterAssets<AudioClip> registration;

}  // namespace

Bytes AudioClip::Encode(std::span<const float> samples) {
    std::vector<std::int16_t> quantised;
    quantised.reserve(samples.size());
    // Half level, 0.5, becomes 16383.5 and is rounded to 16384.
    for (const float sample : samples) quantised.push_back(ToInt<std::int16_t>(std::round(sample * FullScale)));
    ByteWriter writer;
    writer.WriteArray<std::int16_t>(quantised);
    return writer.Take();
}

void AudioClip::OnLoaded(ByteSpan payload) {
    // This comes first because the channel count is a divisor below.
    if (channels < 1 || channels > 2 || sampleRate <= 0) throw FormatError("a clip has one or two channels and a rate");
    samples = ByteReader(payload).ReadArray<std::int16_t>();
    if (samples.size() % channels != 0) throw FormatError("a clip ends in the middle of a frame");
    frameCount = samples.size() / channels;
    if (frameCount > 0) {
        // The last frame is copied out first, since growing the vector may move its elements. Mono
        // takes only the second entry.
        const std::array last{samples[samples.size() - channels], samples.back()};
        samples.insert(samples.end(), last.end() - channels, last.end());
    }
}

}  // namespace engine
