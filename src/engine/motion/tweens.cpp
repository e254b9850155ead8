/*
 * Builds tweens that read and write an object's transform through a reference to it. The object is
 * named as owner, so the tweens stop playing when it ends. Moves and scales go through
 * `Tween::To`, while the shake has a track of its own that plays precomputed offsets.
 */
#include "engine/motion/tweens.hpp"

#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"

namespace engine {
namespace {

Tween TweenTransform(SceneObject& object, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 end,
                     float seconds) {
    Transform& transform = object.GetTransform();
    return Tween::To(
        object, [&transform, get] { return (transform.*get)(); },
        [&transform, set](Vec3 value) { (transform.*set)(value); }, end, seconds);
}

// Offsets from the resting scale, with zero at both ends, so the shake leaves and returns to rest.
// The frame count is the seed: shakes made in one frame with equal settings swing alike.
class ShakeTrack final : public detail::TweenTrack {
public:
    ShakeTrack(Transform& transform, float seconds, const Shake& shake) : transform(transform) {
        RandomGenerator random(static_cast<std::uint64_t>(Time::FrameCount()));
        // A vibrato of 10 over 0.5 seconds makes 5 swings between 6 offsets. The minimum of 2
        // leaves at least one offset between the two zeros.
        const int swings = std::max(2, ToInt(static_cast<float>(shake.vibrato) * seconds));
        float angle = random.Range(0.0f, 360.0f);
        offsets.emplace_back(0);
        for (int swing = 1; swing < swings; ++swing) {
            // With 5 swings the strength falls from 1 at the first offset to 1 - 3/5 = 0.4 at the
            // fourth.
            const float left = shake.fadeOut ? 1 - static_cast<float>(swing - 1) / static_cast<float>(swings) : 1;
            const float tilt = random.Range(-shake.randomness, shake.randomness);
            offsets.push_back(FromEuler({0, tilt, angle}) * RightAxis * (shake.strength * left));
            angle += 180 + random.Range(-shake.randomness, shake.randomness);
        }
        offsets.emplace_back(0);
    }

    void Begin() override { rest = transform.LocalScale(); }
    // Both ends are at rest, so there is no value to jump to.
    void Reverse() override { std::ranges::reverse(offsets); }

    void Apply(float progress) override {
        const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
        // With 6 offsets, progress 0.5 gives place 2.5: halfway through the time between offsets 2
        // and 3. At progress 1 the place is 5, and the cap at 4 keeps `swing + 1` inside the list.
        const std::size_t swing = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
        const float along = Eased(Ease::OutQuad, place - static_cast<float>(swing));
        transform.SetLocalScale(rest + Lerp(offsets[swing], offsets[swing + 1], along));
    }

private:
    Transform& transform;
    Vec3 rest;
    std::vector<Vec3> offsets;
};

}  // namespace

Tween TweenMove(SceneObject& object, Vec3 position, float seconds) {
    return TweenTransform(object, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Tween TweenLocalMoveY(SceneObject& object, float y, float seconds) {
    Transform& transform = object.GetTransform();
    // x and z are read again at each step, so something else may move them meanwhile.
    const auto setY = [&transform](float value) {
        transform.SetLocalPosition({transform.LocalPosition().x, value, transform.LocalPosition().z});
    };
    return Tween::To(
        object, [&transform] { return transform.LocalPosition().y; }, setY, y, seconds);
}

Tween TweenScale(SceneObject& object, Vec3 scale, float seconds) {
    return TweenTransform(object, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween TweenShakeScale(SceneObject& object, float seconds, const Shake& shake) {
    // `Apply` eases each swing itself; the default `OutQuad` on top would crowd the swings towards
    // the start.
    return Tween(object, std::make_unique<ShakeTrack>(object.GetTransform(), seconds, shake), seconds)
        .SetEase(Ease::Linear);
}

}  // namespace engine
