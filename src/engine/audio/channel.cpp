#include "engine/audio/channel.hpp"

#include <cmath>
#include <numbers>

namespace engine {

void Channel::Filter::SetCutOff(float hertz) {
    const float slope = std::tan(std::numbers::pi_v<float> * std::clamp(hertz / OutputRate, 0.0f, 0.49f));
    bandGain = 1 / (1 + slope * (slope + Damping));
    inputGain = slope * bandGain;
    lowGain = slope * inputGain;
}

Channel::Channel(std::shared_ptr<const AudioClip> given, double position)
    : clip(std::move(given)), cursor(std::round(std::max(position, 0.0) * clip->SampleRate())) {}

void Channel::Commit() {
    settings = wanted;
    AimGain();
    lowPass.SetCutOff(settings.lowPass);
    highPass.SetCutOff(settings.highPass);
}

void Channel::SetAudible(bool audible) {
    if (std::exchange(isAudible, audible) != audible) AimGain();
}

void Channel::AimGain() {
    aim = isAudible ? settings.gain : Vec2(0);
    // A sound begins at its full gain, or it would lose its attack and a loop its seam.
    if (!hasBegun) gain = aim;
    gainStep = (aim - gain) / static_cast<float>(RampFrames);
    rampLeft = gain == aim ? 0 : RampFrames;
}

bool Channel::SoundsWithin(AudioFrame first, AudioFrame count) const {
    return settings.start < first + count && first < settings.end && cursor < static_cast<double>(clip->FrameCount());
}

void Channel::MixInto(std::span<Vec2> output, AudioFrame first) {
    // The same as asking `HasEnded` before each frame, with what it reads taken out of the loop.
    const AudioFrame begin = std::max(first, settings.start);
    const AudioFrame end = std::min(first + std::ssize(output), settings.end);
    const auto length = static_cast<double>(clip->FrameCount());
    if (begin >= end || cursor >= length) return;
    hasBegun = true;

    if (rampLeft == 0 && gain == Vec2(0) && !settings.fadesOut) {
        // It would add nothing, so it only moves on, and its filters wait.
        cursor += Stride() * static_cast<double>(end - begin);
        return;
    }
    const bool low = settings.lowPass > 0;
    const bool high = settings.highPass > 0;
    if (clip->ChannelCount() == 1) {
        MixFiltered<1>(low, high, output, first, begin, end);
    } else {
        MixFiltered<2>(low, high, output, first, begin, end);
    }
}

template <std::size_t Sides>
void Channel::MixFiltered(bool low, bool high, std::span<Vec2> output, AudioFrame first, AudioFrame begin,
                          AudioFrame end) {
    if (low) {
        high ? Mix<Sides, true, true>(output, first, begin, end) : Mix<Sides, true, false>(output, first, begin, end);
    } else {
        high ? Mix<Sides, false, true>(output, first, begin, end) : Mix<Sides, false, false>(output, first, begin, end);
    }
}

template <std::size_t Sides, bool LowPass, bool HighPass>
void Channel::Mix(std::span<Vec2> output, AudioFrame first, AudioFrame begin, AudioFrame end) {
    const auto length = static_cast<double>(clip->FrameCount());
    const double stride = Stride();
    const AudioClip& source = *clip;
    // Locals, which the compiler can keep in registers: it must assume that writes to the output reach the members.
    Filter low = lowPass;
    Filter high = highPass;
    Vec2 level = gain;
    const Vec2 step = gainStep;
    const Vec2 wantedGain = aim;
    int ramp = rampLeft;
    double position = cursor;
    const bool fadesOut = settings.fadesOut;
    const AudioFrame fadeEnd = settings.end;
    for (AudioFrame frame = begin; frame < end && position < length; ++frame) {
        if (ramp > 0) level = --ramp == 0 ? wantedGain : level + step;
        // The filters are linear, so the samples are brought to full level 1 only here.
        Vec2 weight = level * (1 / AudioClip::FullScale);
        if (fadesOut) weight *= Clamp01(static_cast<float>(fadeEnd - frame) / RampFrames);

        // Signed, which converts to and from a double in one instruction.
        const auto index = static_cast<std::int64_t>(position);
        const auto between = static_cast<float>(position - static_cast<double>(index));
        const auto at = static_cast<std::size_t>(index);
        position += stride;
        // Side by side as plain floats, which compile to plainer code than pairs, and whose chains overlap.
        const auto mixSide = [&](std::size_t side) {
            const float from = source.SampleAt<Sides>(at, side);
            // Unclamped, since the fraction is below 1.
            float sample = from + (source.SampleAt<Sides>(at + 1, side) - from) * between;
            if constexpr (LowPass) sample = low.Step(sample, side).low;
            if constexpr (HighPass) sample = high.Step(sample, side).high;
            return sample;
        };
        Vec2 mixed(mixSide(0));
        if constexpr (Sides == 2) mixed.y = mixSide(1);
        output[frame - first] += mixed * weight;
    }
    lowPass = low;
    highPass = high;
    gain = level;
    rampLeft = ramp;
    cursor = position;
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

}  // namespace engine
