#pragma once

#include <algorithm>
#include <concepts>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// The world is left-handed: x to the right, y up, +z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 RightAxis{1, 0, 0};
inline constexpr Vec3 UpAxis{0, 1, 0};
inline constexpr Vec3 ForwardAxis{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const { return point.x >= x && point.y >= y && point.x < Max().x && point.y < Max().y; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    Bounds United(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The smallest box round this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);
/// The rotation whose forward axis is `forward`; none for a direction of no length.
Quat LookRotation(Vec3 forward, Vec3 up = UpAxis);
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// The unsigned angle; 0 when either has no length.
float AngleBetween(Vec3 a, Vec3 b);

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Truncates toward zero and saturates; NaN gives 0.
template <std::integral Integer = int, std::floating_point Real>
constexpr Integer ToInt(Real value) {
    using Limits = std::numeric_limits<Integer>;
    // NOLINTNEXTLINE(misc-redundant-expression): NaN alone is unequal to itself, and std::isnan is no constexpr.
    if (value != value) return 0;
    if (value >= static_cast<Real>(Limits::max())) return Limits::max();
    if (value <= static_cast<Real>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

}  // namespace engine
