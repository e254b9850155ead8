/*
 * Keeps the current value of a game parameter within its range and moves it to a new target, at
 * once or as a glide over several frames. `ModifyCurValue` clamps the request, stops the glide
 * before it and starts one of two coroutines on the runtime's driver. Both write the shared
 * current value once a frame and end exactly on the target.
 */
#include "sound/model/syncs/rtpc_axis.hpp"

#include "sound/model/runtime_links.hpp"
#include "sound/model/util/sound_log.hpp"
#include "sound/model/util/sound_math.hpp"

namespace OVLibrarySound {
namespace {

constexpr float SlewPerFrame = 0.02f;

}  // namespace

void RTPCXAxis::Describe(engine::Fields<RTPCXAxis>& fields) {
    fields.Add("minValue", &RTPCXAxis::minValue)
        .Add("maxValue", &RTPCXAxis::maxValue)
        .Add("defaultValue", &RTPCXAxis::defaultValue)
        .Add("interpolationMode", &RTPCXAxis::interpolationMode)
        .Add("slewRateAttack", &RTPCXAxis::slewRateAttack)
        .Add("slewRateRelease", &RTPCXAxis::slewRateRelease)
        .Add("filteringAttack", &RTPCXAxis::filteringAttack)
        .Add("filteringRelease", &RTPCXAxis::filteringRelease);
}

// A range of no length gives 0 instead of dividing by zero. With a minimum of 20 and a length of
// 80, 40 gives 0.25.
float RTPCXAxis::GetValueRatio(float value) const {
    return Length() == 0 ? 0 : engine::Clamp01((value - minValue) / Length());
}

float RTPCXAxis::Clamp(float value) const {
    return RuntimeUtils::GetTheLimitValue(value, minValue, maxValue);
}

void RTPCXAxis::ModifyCurValue(float value) {
    // No range holds it, and a glide towards it would never end.
    if (std::isnan(value)) {
        SoundLog::LogWarning("游戏参数的值不是数字,已忽略", LogTag::SystemLog);
        return;
    }
    const float from = CurValue();
    if (FloatExtension::CustomEquals(value, from)) return;
    const float target = Clamp(value);
    // Set at once, this leaves a glide that is running to go on.
    if (interpolationMode == InterpolationMode::None || !Runtime().driver) {
        _curValue = target;
        return;
    }
    // Two glides would both write `_curValue`. The new one starts from where the old one had got
    // to, read into `from` above.
    _routine.Stop();
    const bool slews = interpolationMode == InterpolationMode::SlewRate;
    const float rate =
        target > from ? (slews ? slewRateAttack : filteringAttack) : (slews ? slewRateRelease : filteringRelease);
    // A rate of zero means no glide, and would be a division by zero below.
    if (FloatExtension::CustomEquals(rate, 0)) {
        _curValue = target;
        return;
    }
    // The rate means a total time for a slew but a number of steps for filtering. From 0 to 10 at
    // rate 5, the slew's time is 0.05 and it passes 4 and 8 before 10; filtering moves by 2 a
    // frame.
    _routine =
        Runtime().driver->StartRoutine(slews ? SlewRate(from, target, rate * 0.01f)
                                             : FilteringOverTime(from, target, std::abs((target - from) / rate)));
}

engine::Routine RTPCXAxis::SlewRate(float value, float targetValue, float time) {
    for (float counter = SlewPerFrame; counter < time; counter += SlewPerFrame) {
        _curValue = engine::Lerp(value, targetValue, counter / time);
        co_await engine::NextFrame();
    }
    _curValue = targetValue;
}

// `value` only fixes the direction; each step goes on from the current value. The last step is cut
// short at the target: 0 to 10 by 4 gives 4, 8, 10.
engine::Routine RTPCXAxis::FilteringOverTime(float value, float targetValue, float delta) {
    const bool rising = value < targetValue;
    // Each step compares in the direction of travel, so the glide ends even on a value that compares with nothing.
    while (rising ? CurValue() < targetValue : CurValue() > targetValue) {
        _curValue = rising ? std::min(CurValue() + delta, targetValue) : std::max(CurValue() - delta, targetValue);
        co_await engine::NextFrame();
    }
    _curValue = targetValue;
}

}  // namespace OVLibrarySound
