#pragma once

#include <vector>

#include "engine/scene/fields.hpp"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slopes, in value per unit of time. An infinite one holds the earlier value until the next key.
    float inTangent = 0;
    float outTangent = 0;
};

/// A value over time: cubic between its keys, and level before the first and after the last.
///
/// It is authored as one number, or as a list of keys. A key is [time, value], which joins its neighbours in straight
/// lines, or [time, value, inTangent, outTangent].
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Constant(float value) { return Curve({{0, value}}); }
    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    static Curve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

    /// 0 without keys.
    float Evaluate(float time) const;
    /// In the order of their times.
    const std::vector<Keyframe>& Keys() const { return keys; }

private:
    std::vector<Keyframe> keys;
};

template <>
struct FieldCodec<Curve> {
    static void Read(Curve& curve, const Value& value, const ReadContext&);
};

}  // namespace engine
