#include "engine/audio/channel.hpp"

#include <bit>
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
            const double response = frame < from    ? 0
                                    : frame == from ? direct
                                                    : glm::dot(toOutput * powers[frame - from - 1], fromInput);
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
    const FourSteps& four = fourSteps;
    const auto lanes = [](float a, float b, float c, float d) { return Float4{a, b, c, d}; };
    const std::size_t inFours = count - count % 4;
    std::array<float, 2> bands = band;
    std::array<float, 2> lows = low;
    if constexpr (Sides == 1) {
        // A frame in each lane. Locals, which the compiler can keep in registers: it must assume that writes to the
        // samples reach the members.
        const auto frames = [&](const std::array<float, 4>& of) { return lanes(of[0], of[1], of[2], of[3]); };
        const auto states = [&](const std::array<float, 2>& of) { return lanes(of[0], of[1], 0, 0); };
        const Float4 outputFromBand = frames(four.outputFromBand);
        const Float4 outputFromLow = frames(four.outputFromLow);
        const Float4 nextFromBand = states(four.nextFromBand);
        const Float4 nextFromLow = states(four.nextFromLow);
        Float4 outputFromInput[4];
        Float4 nextFromInput[4];
        for (std::size_t input = 0; input < 4; ++input) {
            outputFromInput[input] = frames(four.outputFromInput[input]);
            nextFromInput[input] = states(four.nextFromInput[input]);
        }
        for (std::size_t at = 0; at < inFours; at += 4) {
            Float4 input;
            std::memcpy(&input, &samples[at], sizeof input);
            Float4 output = outputFromInput[0] * input[0] + outputFromInput[1] * input[1] +
                            outputFromInput[2] * input[2] + outputFromInput[3] * input[3];
            Float4 next = nextFromInput[0] * input[0] + nextFromInput[1] * input[1] + nextFromInput[2] * input[2] +
                          nextFromInput[3] * input[3];
            // The states come last, so that the next four frames wait on as little as possible.
            output = output + outputFromBand * bands[0] + outputFromLow * lows[0];
            next = next + nextFromBand * bands[0] + nextFromLow * lows[0];
            bands[0] = next[0];
            lows[0] = next[1];
            std::memcpy(&samples[at], &output, sizeof output);
        }
    } else {
        // The two sides of two frames in the lanes, as the samples lie, and each state of both sides twice over.
        const auto twoFrames = [&](const std::array<float, 4>& of, std::size_t frame) {
            return lanes(of[frame], of[frame], of[frame + 1], of[frame + 1]);
        };
        const auto all = [&](float value) { return lanes(value, value, value, value); };
        const Float4 firstFromBand = twoFrames(four.outputFromBand, 0);
        const Float4 firstFromLow = twoFrames(four.outputFromLow, 0);
        const Float4 secondFromBand = twoFrames(four.outputFromBand, 2);
        const Float4 secondFromLow = twoFrames(four.outputFromLow, 2);
        const Float4 bandFromBand = all(four.nextFromBand[0]);
        const Float4 bandFromLow = all(four.nextFromLow[0]);
        const Float4 lowFromBand = all(four.nextFromBand[1]);
        const Float4 lowFromLow = all(four.nextFromLow[1]);
        Float4 firstFromInput[2];
        Float4 secondFromInput[4];
        Float4 bandFromInput[4];
        Float4 lowFromInput[4];
        for (std::size_t input = 0; input < 4; ++input) {
            // The first two frames come before the last two inputs.
            if (input < 2) firstFromInput[input] = twoFrames(four.outputFromInput[input], 0);
            secondFromInput[input] = twoFrames(four.outputFromInput[input], 2);
            bandFromInput[input] = all(four.nextFromInput[input][0]);
            lowFromInput[input] = all(four.nextFromInput[input][1]);
        }
        Float4 bandStates = lanes(bands[0], bands[1], bands[0], bands[1]);
        Float4 lowStates = lanes(lows[0], lows[1], lows[0], lows[1]);
        for (std::size_t at = 0; at < inFours * 2; at += 8) {
            Float4 first;
            Float4 second;
            std::memcpy(&first, &samples[at], sizeof first);
            std::memcpy(&second, &samples[at + 4], sizeof second);
            // Both sides of one frame, twice over.
            const Float4 inputs[4] = {__builtin_shufflevector(first, first, 0, 1, 0, 1),
                                      __builtin_shufflevector(first, first, 2, 3, 2, 3),
                                      __builtin_shufflevector(second, second, 0, 1, 0, 1),
                                      __builtin_shufflevector(second, second, 2, 3, 2, 3)};
            first = firstFromInput[0] * inputs[0] + firstFromInput[1] * inputs[1];
            second = secondFromInput[0] * inputs[0] + secondFromInput[1] * inputs[1] + secondFromInput[2] * inputs[2] +
                     secondFromInput[3] * inputs[3];
            Float4 nextBand = bandFromInput[0] * inputs[0] + bandFromInput[1] * inputs[1] +
                              bandFromInput[2] * inputs[2] + bandFromInput[3] * inputs[3];
            Float4 nextLow = lowFromInput[0] * inputs[0] + lowFromInput[1] * inputs[1] + lowFromInput[2] * inputs[2] +
                             lowFromInput[3] * inputs[3];
            // The states come last, so that the next four frames wait on as little as possible.
            first = first + firstFromBand * bandStates + firstFromLow * lowStates;
            second = second + secondFromBand * bandStates + secondFromLow * lowStates;
            nextBand = nextBand + bandFromBand * bandStates + bandFromLow * lowStates;
            nextLow = nextLow + lowFromBand * bandStates + lowFromLow * lowStates;
            bandStates = nextBand;
            lowStates = nextLow;
            std::memcpy(&samples[at], &first, sizeof first);
            std::memcpy(&samples[at + 4], &second, sizeof second);
        }
        bands = {bandStates[0], bandStates[1]};
        lows = {lowStates[0], lowStates[1]};
    }
    for (std::size_t at = inFours * Sides; at < count * Sides; ++at) {
        const std::size_t side = at % Sides;
        const Output output = Step(samples[at], bands[side], lows[side]);
        samples[at] = pass == Pass::Low ? output.low : output.high;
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
    alignas(16) Block<Sides> samples;
    for (AudioFrame from = begin; from < end && cursor < length;) {
        const std::size_t count = Read<Sides>(samples, std::min<AudioFrame>(end - from, BlockFrames));
        if constexpr (LowPass) lowPass.Run<Sides>(samples, count);
        if constexpr (HighPass) highPass.Run<Sides>(samples, count);
        Add<Sides>(samples, output.subspan(from - first, count), from);
        from += static_cast<AudioFrame>(count);
    }
}

template <std::size_t Sides>
std::size_t Channel::Read(Block<Sides>& samples, AudioFrame most) {
    const auto length = static_cast<double>(clip->FrameCount());
    const double stride = Stride();
    const AudioClip& source = *clip;
    double position = cursor;
    // Where to read, and how far towards the next frame, for each frame in turn.
    const auto next = [&] {
        // Signed, which converts to and from a double in one instruction.
        const auto index = static_cast<std::int64_t>(position);
        const auto between = static_cast<float>(position - static_cast<double>(index));
        position += stride;
        return std::pair(static_cast<std::size_t>(index), between);
    };
    // Interpolated unclamped, since the fraction is below 1, and a whole vector of frames at once: four of a mono clip
    // or two of a stereo one, whose pairs of samples are converted together. A margin of one frame keeps the end of
    // the clip from falling among them.
    static_assert(std::endian::native == std::endian::little, "a word's low half is its first sample");
    using Int4 = std::int32_t __attribute__((vector_size(16)));
    using Long2 = std::int64_t __attribute__((vector_size(16)));
    using Short8 = std::int16_t __attribute__((vector_size(16)));
    constexpr std::size_t Together = 4 / Sides;
    const auto total = static_cast<std::size_t>(most);
    std::size_t count = 0;
    for (; count + Together <= total && position + stride * Together < length; count += Together) {
        // Built in registers, not in memory, which would wait on each part's store before the whole could be read.
        Float4 from;
        Float4 to;
        Float4 between;
        if constexpr (Sides == 1) {
            const auto [at0, between0] = next();
            const auto [at1, between1] = next();
            const auto [at2, between2] = next();
            const auto [at3, between3] = next();
            // A word is a frame and the next, so the low halves are where each frame starts, the high where it ends.
            const auto word = [&](std::size_t at) { return std::bit_cast<std::int32_t>(source.PairAt<1>(at)); };
            const Int4 words{word(at0), word(at1), word(at2), word(at3)};
            from = __builtin_convertvector((words << 16) >> 16, Float4);
            to = __builtin_convertvector(words >> 16, Float4);
            between = Float4{between0, between1, between2, between3};
        } else {
            const auto [at0, between0] = next();
            const auto [at1, between1] = next();
            // A word is both sides of a frame: the first and the next frame of each of the two, in turn.
            const auto words = [&](std::size_t at) {
                return std::bit_cast<Int4>(Long2{std::bit_cast<std::int64_t>(source.PairAt<2>(at)), 0});
            };
            const auto halves = std::bit_cast<Short8>(__builtin_shufflevector(words(at0), words(at1), 0, 4, 1, 5));
            // Each sample in the high half of a word, whose shift back extends its sign.
            const auto widen = [](Short8 samples) {
                return __builtin_convertvector(std::bit_cast<Int4>(samples) >> 16, Float4);
            };
            from = widen(__builtin_shufflevector(halves, halves, 0, 0, 1, 1, 2, 2, 3, 3));
            to = widen(__builtin_shufflevector(halves, halves, 4, 4, 5, 5, 6, 6, 7, 7));
            between = Float4{between0, between0, between1, between1};
        }
        const Float4 sample = from + (to - from) * between;
        std::memcpy(&samples[count * Sides], &sample, sizeof sample);
    }
    for (; count < total && position < length; ++count) {
        const auto [at, between] = next();
        const auto pair = source.PairAt<Sides>(at);
        for (std::size_t side = 0; side < Sides; ++side) {
            const auto from = static_cast<float>(pair[side]);
            samples[count * Sides + side] = from + (static_cast<float>(pair[Sides + side]) - from) * between;
        }
    }
    cursor = position;
    return count;
}

template <std::size_t Sides>
void Channel::Add(const Block<Sides>& samples, std::span<Vec2> output, AudioFrame from) {
    // Locals, which the compiler can keep in registers: it must assume that writes to the output reach the members.
    Vec2 level = gain;
    const Vec2 step = gainStep;
    const Vec2 wantedGain = aim;
    int ramp = rampLeft;
    const bool fadesOut = settings.fadesOut;
    const AudioFrame fadeEnd = settings.end;
    // The filters are linear, so the samples are brought to full level 1 only here.
    std::size_t i = 0;
    if (ramp == 0 && !fadesOut) {
        // At a steady gain, two frames a vector.
        const Vec2 weight = level * (1 / AudioClip::FullScale);
        const Float4 weights{weight.x, weight.y, weight.x, weight.y};
        for (; i + 4 <= output.size(); i += 4) {
            Float4 first;
            Float4 second;
            if constexpr (Sides == 1) {
                Float4 four;
                std::memcpy(&four, &samples[i], sizeof four);
                first = __builtin_shufflevector(four, four, 0, 0, 1, 1);
                second = __builtin_shufflevector(four, four, 2, 2, 3, 3);
            } else {
                std::memcpy(&first, &samples[i * 2], sizeof first);
                std::memcpy(&second, &samples[i * 2 + 4], sizeof second);
            }
            // A frame is two plain floats, which the vectors take two frames at a time.
            static_assert(sizeof(Vec2) == 2 * sizeof(float));
            float* const into = reinterpret_cast<float*>(output.data()) + i * 2;
            Float4 mixed[2];
            std::memcpy(mixed, into, sizeof mixed);
            mixed[0] += first * weights;
            mixed[1] += second * weights;
            std::memcpy(into, mixed, sizeof mixed);
        }
    }
    for (; i < output.size(); ++i) {
        if (ramp > 0) level = --ramp == 0 ? wantedGain : level + step;
        Vec2 weight = level * (1 / AudioClip::FullScale);
        if (fadesOut) weight *= Clamp01(static_cast<float>(fadeEnd - from - static_cast<AudioFrame>(i)) / RampFrames);
        output[i] += Vec2(samples[i * Sides], samples[i * Sides + Sides - 1]) * weight;
    }
    gain = level;
    rampLeft = ramp;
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
