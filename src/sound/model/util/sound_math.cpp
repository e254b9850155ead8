/*
 * Computes fade progress, converts between decibels and linear volume, maps filter percentages to
 * hertz and trims digits. The functions keep no state; the three digit functions share
 * `KeepDigits` and differ in the rounding they hand it.
 */
#include "sound/model/util/sound_math.hpp"

#include <numbers>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/math.hpp"

namespace OVLibrarySound {
namespace {

constexpr float HalfPai = std::numbers::pi_v<float> / 2;
constexpr float LowestCutOff = 10;
constexpr float HighestCutOff = 22000;

float Cube(float value) {
    return value * value * value;
}

// Shifts the wanted digits before the point, makes the number whole and shifts back: 1.26 with one
// digit becomes 12.6, then 13 and 1.3 with `ceilf`. The scaled value has to fit an `int`.
float KeepDigits(float value, int digits, float (*toWhole)(float)) {
    const float factor = std::pow(10.0f, static_cast<float>(digits));
    return static_cast<float>(engine::ToInt(toWhole(value * factor))) / factor;
}

}  // namespace

float RuntimeUtils::EvaluateIn(CurveEase ease, float time, float duration) {
    // Comes before the division, so a duration of zero answers 1 for a time from 0 up.
    if (time >= duration) return 1;
    const float t = time / duration;
    // The powers of two and the sine and cosine are taken in double, from a float argument, and rounded once.
    const auto rounded = [](double value) { return static_cast<float>(value); };
    switch (ease) {
        case CurveEase::Logarithmic1:
            // The formula ends at 1 - 2^-10, about 0.999, so the last hundredth before the end
            // counts as done.
            return std::abs(time - duration) < 0.01f ? 1 : rounded(1 - std::exp2(static_cast<double>(-10 * t)));
        case CurveEase::Sine: return Cube(t - 1) + 1;
        case CurveEase::Logarithmic2: return rounded(std::sin(static_cast<double>(t * HalfPai)));
        case CurveEase::Linear: return t;
        case CurveEase::SCurve: {
            // `u` runs from 0 to 2, and the two parabolas meet at 1, where both give 0.5.
            const float u = time / (duration * 0.5f);
            return u < 1 ? 0.5f * u * u : -0.5f * ((u - 1) * (u - 3) - 1);
        }
        case CurveEase::Exponential1: return rounded(1 - std::cos(static_cast<double>(t * HalfPai)));
        case CurveEase::ReciprocalSine: return Cube(t);
        case CurveEase::Exponential2: return time == 0 ? 0 : rounded(std::exp2(static_cast<double>(10 * (t - 1))));
    }
    return 1;
}

float RuntimeUtils::DBToVolume(float db) {
    return engine::DecibelsToGain(std::min(db, 0.0f));
}

float RuntimeUtils::VolumeToDB(float volume, int digits) {
    // The logarithm of 0 is minus infinity, so silence is set apart. Half volume with one digit is
    // -6.02, rounded to -6.
    return volume == 0 ? -96 : RoundValueSaveDigits(20 * std::log10(volume), digits);
}

float RuntimeUtils::PercentToCutOffHighFrequency(float percent) {
    // 50 percent goes 1 - 0.125 = 0.875 of the way down, to about 2759 Hz.
    return engine::Lerp(HighestCutOff, LowestCutOff, 1 - Cube(1 - percent / 100));
}

float RuntimeUtils::PercentToCutOffLowFrequency(float percent) {
    return engine::Lerp(LowestCutOff, HighestCutOff, Cube(percent / 100));
}

float RuntimeUtils::RoundValueSaveDigits(float value, int digits) {
    return KeepDigits(value, digits, std::nearbyintf);
}

float RuntimeUtils::CeilValueAndSaveDigits(float value, int digits) {
    return KeepDigits(value, digits, ceilf);
}

float RuntimeUtils::FloorValueAndSaveDigits(float value, int digits) {
    return KeepDigits(value, digits, floorf);
}

}  // namespace OVLibrarySound
