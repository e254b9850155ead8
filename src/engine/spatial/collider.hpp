#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

class Mesh;

/// A shape in its object's space that rays can hit while it is enabled.
class Collider : public Component {
public:
    /// How far along the ray it enters the shape; none when it misses or starts inside.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// It may be flat.
class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    std::optional<float> Intersect(const Ray& ray) const override;

private:
    Vec3 center{0};
    Vec3 size{1};
};

/// The fronts of a mesh's triangles.
class MeshCollider final : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    std::optional<float> Intersect(const Ray& ray) const override;

    std::shared_ptr<Mesh> mesh;
};

struct RayHit {
    Ref<SceneObject> object;
    Vec3 point;
    float distance;
};

/// The nearest collider along the ray.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance);
/// All of them, the nearest first.
std::vector<RayHit> CastRayAll(const Ray& ray, float maxDistance);

}  // namespace engine
