#pragma once

#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

class SceneObject;

/// An object's place: position, rotation and scale relative to its parent, and what follows from them in the world.
/// Every object has exactly one. The world values are worked out when they are read and kept until something moves.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return owner; }

    Vec3 LocalPosition() const { return position; }
    Quat LocalRotation() const { return rotation; }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// The product of the scales up the hierarchy; exact unless a rotated child sits in an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);

    Vec3 Forward() const { return Rotation() * ForwardAxis; }
    Vec3 Right() const { return Rotation() * RightAxis; }
    Vec3 Up() const { return Rotation() * UpAxis; }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// Along an axis that is scaled to nothing, the answer is 0.
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal() * Vec4(world, 1); }

    /// Differs from its last reading whenever the world matrix may have changed; for caches.
    std::uint32_t Version() const;

private:
    friend class SceneObject;

    const Transform* Parent() const;
    void Invalidate();

    SceneObject& owner;
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    mutable Mat4 localToWorld{1};
    mutable std::uint32_t version = 0;
    /// When this is set, so it is in every descendant.
    mutable bool stale = true;
};

}  // namespace engine
