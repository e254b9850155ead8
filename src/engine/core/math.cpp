/*
 * Transforms boxes and converts between rotations, Euler angles and directions. Vectors too short
 * to have a direction become zero in `Normalized`, which `LookRotation` tests for before it builds
 * its axes.
 */
#include "engine/core/math.hpp"

#include <cmath>

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() / 2.0f;
    // The absolute columns add up to the furthest that any corner gets along each axis: half sizes
    // (1, 2, 3) turned 90 degrees about y give (3, 2, 1).
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, UpAxis) * glm::angleAxis(angles.x, RightAxis) *
           glm::angleAxis(angles.z, ForwardAxis);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can carry the sine just past 1, where `asin` would give NaN.
    const float sinPitch = std::clamp(-axes[2].y, -1.0f, 1.0f);
    // Looking straight up or down, yaw and roll turn about the same axis; it is all counted as yaw.
    const bool vertical = std::abs(sinPitch) > 0.999999f;
    const Vec3 degrees = glm::degrees(
        Vec3(std::asin(sinPitch), vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z),
             vertical ? 0 : std::atan2(axes[0].y, axes[1].y)));
    // Brings -90 to 270, while 0 becomes 360 and wraps back to 0.
    return glm::mod(degrees + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return NoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // An `up` that is parallel to `forward`, or zero, gives no right axis, so another is used that
    // can't be parallel to `forward`.
    if (right == Vec3(0)) right = Normalized(glm::cross(std::abs(forward.y) < 0.9f ? UpAxis : ForwardAxis, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace engine
