/*
 * Builds curves from keys, evaluates them and reads them from authored values. The constructor
 * sorts the keys by time, and evaluation relies on that order for its binary search. Between two
 * keys it blends with a cubic that meets both values and both tangents.
 */
#include "engine/motion/curve.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/field_codecs.hpp"

namespace engine {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    // Two keys at one time make a step, which has no slope to divide out.
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

}  // namespace

Curve::Curve(std::vector<Keyframe> given) : keys(std::move(given)) {
    // The sort is stable, so two keys at one time keep their given order and a step keeps its
    // direction.
    std::ranges::stable_sort(keys, {}, &Keyframe::time);
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    // With both tangents equal to the slope between the keys, the cubic becomes a straight line.
    const float slope = Slope({fromTime, fromValue}, {toTime, toValue});
    return Curve({{fromTime, fromValue, 0, slope}, {toTime, toValue, slope, 0}});
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    return Curve({{fromTime, fromValue}, {toTime, toValue}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key later than `time`. Of keys that share a time the last one counts, and `span`
    // below is never 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe& from = next[-1];
    const Keyframe& to = *next;
    // Infinity would spoil the sum below, so a step is answered before it.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // From 0 to 1 with level tangents, a quarter of the way in gives 0.0625 * 2.5 = 0.156.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

void FieldCodec<Curve>::Read(Curve& curve, const Value& value, const ReadContext&) {
    if (value.IsText()) {
        curve = Curve::Constant(ValueAs<float>(value));
        return;
    }
    const auto& items = value.Items();
    std::vector<Keyframe> keys;
    for (const Value& item : items) {
        const Vec4 key = item.Items().size() == 2 ? Vec4(ValueAs<Vec2>(item), 0, 0) : ValueAs<Vec4>(item);
        if (!keys.empty() && key.x < keys.back().time) item.Fail("keys go in the order of their times");
        keys.push_back({key.x, key.y, key.z, key.w});
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The order was checked above, so `items[i]` still belongs to `keys[i]`. A key of four
        // numbers keeps the tangents it was given.
        if (items[i].Items().size() != 2) continue;
        if (i > 0) keys[i].inTangent = Slope(keys[i - 1], keys[i]);
        if (i + 1 < keys.size()) keys[i].outTangent = Slope(keys[i], keys[i + 1]);
    }
    curve = Curve(std::move(keys));
}

}  // namespace engine
