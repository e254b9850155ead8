#pragma once

#include <algorithm>
#include <cmath>

namespace OVLibrarySound {

enum class CurveEase { Logarithmic1, Sine, Logarithmic2, Linear, SCurve, Exponential1, ReciprocalSine, Exponential2 };

namespace FloatExtension {

/// The runtime's test for "has not changed".
inline bool CustomEquals(float a, float b) {
    return std::abs(a - b) <= 0.001f;
}

}  // namespace FloatExtension

namespace RuntimeUtils {

/// How far a fade has come, from 0 to 1.
float EvaluateIn(CurveEase ease, float time, float duration);

/// Never above 1, and 0 from -96 dB down.
float DBToVolume(float db);
float VolumeToDB(float volume, int digits);

/// In hertz: the first is the cut-off of a low-pass filter, the second that of a high-pass filter.
float PercentToCutOffHighFrequency(float percent);
float PercentToCutOffLowFrequency(float percent);

inline float MapRange(float value, float minValue, float maxValue) {
    return (maxValue - minValue) * value + minValue;
}

inline float GetTheLimitValue(float value, float min, float max) {
    return value < min ? min : std::min(value, max);
}

inline float GetNewClipLengthByPitch(float clipLength, float pitch) {
    return pitch <= 0 ? clipLength : clipLength / pitch;
}

/// A tie goes to the even digit.
float RoundValueSaveDigits(float value, int digits);
float CeilValueAndSaveDigits(float value, int digits);
float FloorValueAndSaveDigits(float value, int digits);

}  // namespace RuntimeUtils

}  // namespace OVLibrarySound
