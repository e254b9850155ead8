#include "engine/audio/channel.hpp"

#include <cmath>
#include <numbers>

namespace engine {

void Channel::Filter::SetCutOff(float hertz) {
    slope = std::tan(std::numbers::pi_v<float> * std::clamp(hertz / OutputRate, 0.0f, 0.49f));
}

Channel::Filter::Output Channel::Filter::Step(Vec2 input) {
    const float damping = std::numbers::sqrt2_v<float> + slope;
    const Vec2 highOut = (input - band * damping - low) / (1 + slope * damping);
    const Vec2 bandOut = band + highOut * slope;
    const Vec2 lowOut = low + bandOut * slope;
    band = bandOut + highOut * slope;
    low = lowOut + bandOut * slope;
    return {lowOut, highOut};
}

Channel::Channel(std::shared_ptr<const AudioClip> given, double position)
    : clip(std::move(given)), cursor(std::round(std::max(position, 0.0) * clip->SampleRate())) {}

void Channel::Commit(bool audible) {
    settings = wanted;
    if (!audible) settings.gain = Vec2(0);
    // A sound begins at its full gain, or it would lose its attack and a loop its seam.
    if (!hasBegun) gain = settings.gain;
    gainStep = (settings.gain - gain) / static_cast<float>(RampFrames);
    rampLeft = gain == settings.gain ? 0 : RampFrames;
    lowPass.SetCutOff(settings.lowPass);
    highPass.SetCutOff(settings.highPass);
}

void Channel::MixInto(std::span<Vec2> output, AudioFrame first) {
    const AudioFrame last = first + std::ssize(output);
    for (AudioFrame frame = std::max(first, settings.start); frame < last && !HasEnded(frame); ++frame) {
        hasBegun = true;
        if (rampLeft > 0) gain = --rampLeft == 0 ? settings.gain : gain + gainStep;
        const float tail = settings.fadesOut ? Clamp01(static_cast<float>(settings.end - frame) / RampFrames) : 1;
        output[frame - first] += NextFrame() * gain * tail;
    }
}

void Channel::Skip(AudioFrame first, AudioFrame count) {
    cursor += Stride() * static_cast<double>(std::max<AudioFrame>(first + count - std::max(first, settings.start), 0));
}

bool Channel::HasEnded(AudioFrame now) const {
    return std::max(now, settings.start) >= settings.end || cursor >= static_cast<double>(clip->FrameCount());
}

double Channel::Stride() const {
    return static_cast<double>(settings.pitch) * clip->SampleRate() / OutputRate;
}

Vec2 Channel::NextFrame() {
    const auto index = static_cast<std::size_t>(cursor);
    const auto between = static_cast<float>(cursor - static_cast<double>(index));
    Vec2 frame = Lerp(clip->FrameAt(index), clip->FrameAt(index + 1), between);
    cursor += Stride();
    if (settings.lowPass > 0) frame = lowPass.Step(frame).low;
    if (settings.highPass > 0) frame = highPass.Step(frame).high;
    return frame;
}

}  // namespace engine
