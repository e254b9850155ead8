#pragma once

#include "engine/core/routine.hpp"
#include "sound/model/util/shared_record.hpp"

namespace OVLibrarySound {

enum class InterpolationMode { None, SlewRate, FilteringOverTime };

/// The range and the current value of a game parameter, which every curve that names the parameter reads.
///
/// A change may glide. Glides count frames, not time: a slew rate of 100 takes 50 of them, a filtering rate of 100
/// takes 100. The attack is the rate for a rise, the release that for a fall.
class RTPCXAxis : public SharedRecord {
public:
    static void Describe(engine::Fields<RTPCXAxis>& fields);

    RTPCXAxis() = default;
    RTPCXAxis(const RTPCXAxis&) = delete;
    RTPCXAxis& operator=(const RTPCXAxis&) = delete;
    ~RTPCXAxis() { _routine.Stop(); }

    /// The default until the value is first read or changed; from then on, what it was then or has been changed to.
    float CurValue() const {
        if (std::exchange(_needUseDefault, false)) _curValue = defaultValue;
        return _curValue;
    }
    float CurValueRatio() const { return GetValueRatio(CurValue()); }
    /// From 0 to 1; 0 for an empty range.
    float GetValueRatio(float value) const;
    float Clamp(float value) const;
    float Length() const { return maxValue - minValue; }

    void ModifyCurValue(float value);

    float MinValue() const { return minValue; }
    void SetMinValue(float value) { minValue = value; }
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value) { maxValue = value; }
    float DefaultValue() const { return defaultValue; }
    void SetDefaultValue(float value) { defaultValue = value; }
    InterpolationMode GetInterpolationMode() const { return interpolationMode; }
    void SetInterpolationMode(InterpolationMode mode) { interpolationMode = mode; }
    float SlewRateAttack() const { return slewRateAttack; }
    float SlewRateRelease() const { return slewRateRelease; }
    float FilteringAttack() const { return filteringAttack; }
    float FilteringRelease() const { return filteringRelease; }
    /// Marks the asset changed for the authoring tool; a loaded project is never saved.
    void SetCustomDirty() {}

    void SetSlewRateAttack(float rate) { slewRateAttack = ClampRate(rate); }
    void SetSlewRateRelease(float rate) { slewRateRelease = ClampRate(rate); }
    void SetFilteringAttack(float rate) { filteringAttack = ClampRate(rate); }
    void SetFilteringRelease(float rate) { filteringRelease = ClampRate(rate); }

    float minValue = 0;
    float maxValue = 100;
    float defaultValue = 50;
    InterpolationMode interpolationMode = InterpolationMode::None;
    float slewRateAttack = 0;
    float slewRateRelease = 0;
    float filteringAttack = 0;
    float filteringRelease = 0;

private:
    static float ClampRate(float rate) { return std::clamp(rate, 0.0f, 100.0f); }

    engine::Routine SlewRate(float value, float targetValue, float time);
    engine::Routine FilteringOverTime(float value, float targetValue, float delta);

    // The first read fixes the value, which is why a read may write them.
    mutable float _curValue = 0;
    mutable bool _needUseDefault = true;
    engine::RoutineHandle _routine;
};

}  // namespace OVLibrarySound
