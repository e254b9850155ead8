/*
 * Checks authored clips and samples their keys into poses. `Read` tests what playback relies on,
 * such as keys in time order. Each track adds its weighted share to a pose, so clips blend by
 * being added one after another.
 */
#include "engine/motion/animation_clip.hpp"

#include <cmath>

#include "engine/resources/asset_type.hpp"

namespace engine {
namespace {

const RegisterAssets<AnimationClip> registration;

float TimeOf(const Vec4& key) {
    return key.x;
}

Vec3 ValueOf(const Vec4& key) {
    return {key.y, key.z, key.w};
}

Vec3 Sample(std::span<const Vec4> keys, float time) {
    // Needs at least one key. Times before the first key or after the last hold that key's value.
    const auto next = std::ranges::upper_bound(keys, time, {}, TimeOf);
    if (next == keys.begin()) return ValueOf(keys.front());
    if (next == keys.end()) return ValueOf(keys.back());
    // The key before is at or below `time` and the next one above it, so the two times differ and
    // smoothstep has a range to divide by.
    return Lerp(ValueOf(next[-1]), ValueOf(*next), glm::smoothstep(TimeOf(next[-1]), TimeOf(*next), time));
}

}  // namespace

void AnimationClip::Track::Describe(Fields<Track>& fields) {
    fields.Add("position", &Track::position).Add("rotation", &Track::rotation).Add("scale", &Track::scale);
}

void AnimationClip::Track::AddTo(BonePose& pose, float time, float weight) const {
    if (!position.empty()) pose.offset += Sample(position, time) * weight;
    if (!rotation.empty()) pose.turn += Sample(rotation, time) * weight;
    // Keys hold factors but poses hold growth: a key of 1.5 at weight 0.5 adds 0.25.
    if (!scale.empty()) pose.growth += (Sample(scale, time) - 1.0f) * weight;
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::length).Add("loop", &AnimationClip::loop);
    fields.Add("tracks", &AnimationClip::tracks).Add("events", &AnimationClip::events);
}

void AnimationClip::Read(const Value& authored) {
    FieldTableOf<AnimationClip>().Read(this, authored, {});
    if (length <= 0) authored.Fail("a clip's length is above 0");
    for (const Event& event : events) {
        if (event.time < 0 || event.time >= length) authored.Fail("an event lies outside the clip");
    }
    for (const auto& [bone, track] : tracks) {
        for (const auto* keys : {&track.position, &track.rotation, &track.scale}) {
            if (!std::ranges::is_sorted(*keys, {}, TimeOf)) authored.Fail("keys go in the order of their times");
        }
    }
}

float AnimationClip::TimeAfter(float seconds) const {
    // With a length of 2, 5 seconds give 1 in a loop and 2 otherwise.
    return loop ? std::fmod(seconds, length) : std::min(seconds, length);
}

}  // namespace engine
