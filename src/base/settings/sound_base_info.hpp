#pragma once

#include <string>

namespace ORVIK {

/// How one sound is to be played. Times are in seconds.
struct SoundBaseInfo {
    std::string Key;
    std::string Category;
    std::string Name;
    std::string PlayMode;
    float Duration = 0;
    float Delay = 0;
    bool IsLoop = false;
    std::string MutexSoundID;
    std::string MutexAndStopSoundID;
    float Volume = 0;
    int FadeInCurveId = 0;
    int FadeOutCurveId = 0;
    float FadeInTime = 0;
    float FadeOutTime = 0;
    float PitchMin = 0;
    float PitchMax = 0;
};

}  // namespace ORVIK
