#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

/// A box in its object's space that rays can hit while it is enabled. It may be flat.
class BoxCollider final : public Component {
public:
    static void Describe(Fields<BoxCollider>& fields);

    /// How far along the ray it enters the box; none when it misses or starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Vec3 center{0};
    Vec3 size{1};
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
