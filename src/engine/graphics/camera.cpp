/*
 * Turns a camera's settings and its object's transform into matrices, screen points and rays, and
 * keeps a shared list of the enabled cameras. The projection and both screen conversions take the
 * view's extent from `HalfViewAt`, so they agree on what fills the target. Nothing is cached: a
 * change to the transform, the settings or the target's size shows in the next call.
 */
#include "engine/graphics/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/global.hpp"
#include "engine/graphics/render_feature.hpp"
#include "engine/platform/screen.hpp"

namespace engine {
namespace {

const RegisterComponents<Camera> registration;

/// The enabled cameras, in the order they were enabled.
struct EnabledCameras : std::vector<Camera*> {};

/// A camera's own space looks down its negative z, as OpenGL has it.
Mat4 FlipZ() {
    return glm::scale(Mat4(1), {1, 1, -1});
}

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("orthographic", &Camera::orthographic).Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("fieldOfView", &Camera::fieldOfView).Add("nearClip", &Camera::nearClip).Add("farClip", &Camera::farClip);
    fields.Add("depth", &Camera::depth).Add("cullingMask", &Camera::cullingMask).Add("clear", &Camera::clear);
    fields.Add("background", &Camera::background).Add("kind", &Camera::kind).Add("main", &Camera::main);
    fields.Add("renderer", &Camera::renderer);
}

std::span<Camera* const> Camera::All() {
    return Global<EnabledCameras>();
}

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(All(), &Camera::main);
    return found == All().end() ? nullptr : *found;
}

Vec2i Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen().Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::WorldToCamera() const {
    const Transform& place = GetTransform();
    // Read from the right: move the camera to the origin, undo its turn, then flip z.
    // `CameraToWorld` undoes these steps in reverse, so change both together.
    return glm::translate(FlipZ() * glm::mat4_cast(glm::inverse(place.Rotation())), -place.Position());
}

Mat4 Camera::CameraToWorld() const {
    const Transform& place = GetTransform();
    return glm::translate(Mat4(1), place.Position()) * glm::mat4_cast(place.Rotation()) * FlipZ();
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfViewAt(nearClip);
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec2 Camera::HalfViewAt(float distance) const {
    // At 60 degrees and 10 units ahead, half the height is 10 * tan(30°), about 5.77; an
    // orthographic view ignores the distance.
    return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

float Camera::DistanceTo(Vec3 world) const {
    // Along the forward axis, not in a straight line: a point 3 to the side and 4 ahead is 4 away.
    return glm::dot(world - GetTransform().Position(), GetTransform().Forward());
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 seen = glm::inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
    // Behind a perspective camera the extent is negative, which mirrors the point; the negative z
    // tells the caller. At distance 0 the extent is zero, and the centre stands in for a division
    // by zero.
    const Vec2 half = HalfViewAt(seen.z);
    const Vec2 fromCenter = half.y == 0 ? Vec2(0) : Vec2(seen) / half;
    return {(fromCenter + 1.0f) / 2.0f * Vec2(PixelSize()), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 fromCenter = Vec2(screen) / Vec2(PixelSize()) * 2.0f - 1.0f;
    return GetTransform().Position() + GetTransform().Rotation() * Vec3(fromCenter * HalfViewAt(screen.z), screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Two points on the same pixel give the direction: orthographic rays run parallel, perspective
    // ones fan out.
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

void Camera::OnEnabled() {
    Global<EnabledCameras>().push_back(this);
}

void Camera::OnDisabled() {
    std::erase(Global<EnabledCameras>(), this);
}

}  // namespace engine
