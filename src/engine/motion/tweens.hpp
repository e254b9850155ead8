#pragma once

#include "engine/core/math.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/scene_object.hpp"

/// The usual tweens of an object's transform. The object is their owner.
namespace engine {

Tween TweenMove(SceneObject& object, Vec3 position, float seconds);
Tween TweenLocalMoveY(SceneObject& object, float y, float seconds);
Tween TweenScale(SceneObject& object, Vec3 scale, float seconds);

/// How a shake swings.
struct Shake {
    float strength = 1;
    /// Swings in a second; there are always at least two.
    int vibrato = 10;
    /// By how many degrees a swing may stray from the opposite of the last.
    float randomness = 90;
    bool fadeOut = true;
};

/// Ends at the scale that it began with.
Tween TweenShakeScale(SceneObject& object, float seconds, const Shake& shake);

/// Tweens a property of a component, which is the owner:
///
///     TweenProperty(*group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, 0.2f);
template <class Target, class Getter, class Setter, class T>
Tween TweenProperty(Target& target, Getter get, Setter set, T end, float seconds) {
    return Tween::To(
        target, [&target, get]() -> T { return std::invoke(get, target); },
        [&target, set](const T& value) { std::invoke(set, target, value); }, end, seconds);
}

}  // namespace engine
