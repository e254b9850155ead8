#include "engine/audio/channel.hpp"

#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {

Channel::Filter::Filter(Pass kept) : pass(kept) {
    SetCutOff(0);
}

void Channel::Filter::SetCutOff(float hertz) {
    if (hertz == cutOff) return;
    cutOff = hertz;
    const float slope = std::tan(std::numbers::pi_v<float> * std::clamp(hertz / OutputRate, 0.0f, 0.49f));
    bandGain = 1 / (1 + slope * (slope + Damping));
    inputGain = slope * bandGain;
    lowGain = slope * inputGain;

    // A step as matrices: the states (band, low) become `step` times them plus `fromInput` times the input, and the
    // kept output is `toOutput` times them plus `direct` times the input. Their powers are taken in double, so that
    // four steps at once round no worse than one.
    const double band = bandGain;
    const double input = inputGain;
    const double low = lowGain;
    const double damping = Damping;
    const glm::dmat2 step{{2 * band - 1, 2 * input}, {-2 * input, 1 - 2 * low}};
    const glm::dvec2 fromInput{2 * input, 2 * low};
    const glm::dvec2 toOutput =
        pass == Pass::Low ? glm::dvec2(input, 1 - low) : glm::dvec2(-damping * band - input, damping * input - 1 + low);
    const double direct = pass == Pass::Low ? low : 1 - damping * input - low;

    std::array<glm::dmat2, 5> powers{glm::dmat2(1)};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = step * powers[i - 1];
    FourSteps& four = fourSteps;
    for (std::size_t frame = 0; frame < 4; ++frame) {
        const glm::dvec2 fromStates = toOutput * powers[frame];
        four.outputFromBand[frame] = static_cast<float>(fromStates[0]);
        four.outputFromLow[frame] = static_cast<float>(fromStates[1]);
        for (std::size_t from = 0; from < 4; ++from) {
            const double response =
                frame < from ? 0 : frame == from ? direct : glm::dot(toOutput * powers[frame - from - 1], fromInput);
            four.outputFromInput[from][frame] = static_cast<float>(response);
        }
        const glm::dvec2 next = powers[3 - frame] * fromInput;
        four.nextFromInput[frame][0] = static_cast<float>(next[0]);
        four.nextFromInput[frame][1] = static_cast<float>(next[1]);
    }
    for (std::size_t state = 0; state < 2; ++state) {
        four.nextFromBand[state] = static_cast<float>(powers[4][0][state]);
        four.nextFromLow[state] = static_cast<float>(powers[4][1][state]);
    }
}

template <std::size_t Sides>
void Channel::Filter::Run(Block<Sides>& samples, std::size_t count) {
    // Locals, which the compiler can keep in registers: it must assume that writes to the samples reach the members.
    const FourSteps four = fourSteps;
    std::array<float, 2> bands = band;
    std::array<float, 2> lows = low;
    const std::size_t inFours = count - count % 4;
    for (std::size_t at = 0; at < inFours; at += 4) {
        for (std::size_t side = 0; side < Sides; ++side) {
            Float4 input;
            std::memcpy(&input, &samples[side][at], sizeof input);
            Float4 output = four.outputFromInput[0] * input[0] + four.outputFromInput[1] * input[1] +
                            four.outputFromInput[2] * input[2] + four.outputFromInput[3] * input[3];
            Float4 next = four.nextFromInput[0] * input[0] + four.nextFromInput[1] * input[1] +
                          four.nextFromInput[2] * input[2] + four.nextFromInput[3] * input[3];
            // The states come last, so that the next four frames wait on as little as possible.
            output = output + four.outputFromBand * bands[side] + four.outputFromLow * lows[side];
            next = next + four.nextFromBand * bands[side] + four.nextFromLow * lows[side];
            bands[side] = next[0];
            lows[side] = next[1];
            std::memcpy(&samples[side][at], &output, sizeof output);
        }
    }
    for (std::size_t at = inFours; at < count; ++at) {
        for (std::size_t side = 0; side < Sides; ++side) {
            const Output output = Step(samples[side][at], bands[side], lows[side]);
            samples[side][at] = pass == Pass::Low ? output.low : output.high;
        }
    }
    band = bands;
    low = lows;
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
    alignas(16) Block<Sides> samples;
    for (AudioFrame from = begin; from < end && cursor < length;) {
        const auto most = static_cast<std::size_t>(std::min<AudioFrame>(end - from, BlockFrames));
        std::size_t count = 0;
        double position = cursor;
        for (; count < most && position < length; ++count) {
            // Signed, which converts to and from a double in one instruction.
            const auto index = static_cast<std::int64_t>(position);
            const auto between = static_cast<float>(position - static_cast<double>(index));
            const auto at = static_cast<std::size_t>(index);
            position += stride;
            for (std::size_t side = 0; side < Sides; ++side) {
                const float sample = source.SampleAt<Sides>(at, side);
                // Unclamped, since the fraction is below 1.
                samples[side][count] = sample + (source.SampleAt<Sides>(at + 1, side) - sample) * between;
            }
        }
        cursor = position;
        if constexpr (LowPass) lowPass.Run(samples, count);
        if constexpr (HighPass) highPass.Run(samples, count);

        // Locals, which the compiler can keep in registers: it must assume that writes to the output reach the members.
        Vec2 level = gain;
        const Vec2 step = gainStep;
        const Vec2 wantedGain = aim;
        int ramp = rampLeft;
        const bool fadesOut = settings.fadesOut;
        const AudioFrame fadeEnd = settings.end;
        for (std::size_t i = 0; i < count; ++i) {
            const AudioFrame frame = from + static_cast<AudioFrame>(i);
            if (ramp > 0) level = --ramp == 0 ? wantedGain : level + step;
            // The filters are linear, so the samples are brought to full level 1 only here.
            Vec2 weight = level * (1 / AudioClip::FullScale);
            if (fadesOut) weight *= Clamp01(static_cast<float>(fadeEnd - frame) / RampFrames);
            output[frame - first] += Vec2(samples[0][i], samples[Sides - 1][i]) * weight;
        }
        gain = level;
        rampLeft = ramp;
        from += static_cast<AudioFrame>(count);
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

}  // namespace engine
