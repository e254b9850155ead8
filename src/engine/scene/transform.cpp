/*
 * Works out world values from local ones on demand. The setters only mark an object and its
 * descendants as stale, and the next read of the matrix rebuilds it, parents first. The world
 * rotation, scale and inverse matrix aren't cached and climb the hierarchy at each call.
 */
#include "engine/scene/transform.hpp"

#include "engine/scene/scene_object.hpp"

namespace engine {

void Transform::SetLocalPosition(Vec3 value) {
    if (std::exchange(position, value) != value) Invalidate();
}

void Transform::SetLocalRotation(Quat value) {
    if (std::exchange(rotation, value) != value) Invalidate();
}

void Transform::SetLocalScale(Vec3 value) {
    if (std::exchange(scale, value) != value) Invalidate();
}

Quat Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * rotation : rotation;
}

Vec3 Transform::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * scale : scale;
}

void Transform::SetPosition(Vec3 value) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quat value) {
    SetLocalRotation(glm::normalize(Parent() ? glm::inverse(Parent()->Rotation()) * value : value));
}

const Mat4& Transform::LocalToWorld() const {
    if (stale) {
        Mat4 local = glm::mat4_cast(rotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
        local[3] = Vec4(position, 1);
        // Reading the parent clears its stale flag before this one's, so a fresh object never sits
        // below a stale one.
        localToWorld = Parent() ? Parent()->LocalToWorld() * local : local;
        stale = false;
        ++version;
    }
    return localToWorld;
}

Mat4 Transform::WorldToLocal() const {
    Mat4 unscale(1);
    for (int axis = 0; axis < 3; ++axis) unscale[axis][axis] = scale[axis] == 0 ? 0 : 1 / scale[axis];
    Mat4 undo = unscale * glm::mat4_cast(glm::inverse(rotation));
    // Moves back before unrotating and unscaling. With scale 2 and position 10 this gives -5, so
    // 14 in the parent becomes 14 / 2 - 5 = 2.
    undo[3] = undo * Vec4(-position, 1);
    return Parent() ? undo * Parent()->WorldToLocal() : undo;
}

std::uint32_t Transform::Version() const {
    // The count rises only on a rebuild, so a pending one has to happen first.
    LocalToWorld();
    return version;
}

const Transform* Transform::Parent() const {
    return owner.Parent() ? &owner.Parent()->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    // A stale object has only stale descendants, so the walk can stop here.
    if (std::exchange(stale, true)) return;
    for (SceneObject* child : owner.Children()) child->GetTransform().Invalidate();
}

}  // namespace engine
