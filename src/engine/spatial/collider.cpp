/*
 * Finds what a ray hits by testing the enabled colliders one after another. Each shape takes the
 * ray into its object's space but leaves the direction's length as it comes out, so distances from
 * differently scaled objects can be compared and sorted.
 */
#include "engine/spatial/collider.hpp"

#include <glm/gtx/intersect.hpp>

#include "engine/core/global.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/graphics/mesh.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {
namespace {

const RegisterComponents<BoxCollider, MeshCollider> registration;

RefList<Collider>& EnabledColliders() {
    return Global<RefList<Collider>>();
}

}  // namespace

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Add("center", &BoxCollider::center).Add("size", &BoxCollider::size);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // The direction isn't normalised again, so distances stay those of the world.
    const Mat4 toLocal = GetTransform().WorldToLocal();
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - center;
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);

    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        // The ray runs parallel to these two faces, and dividing would give infinity or NaN. It
        // either lies outside them and misses, or this axis sets no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float a = (-half - origin[axis]) / direction[axis];
        const float b = (half - origin[axis]) / direction[axis];
        // The ray is inside the box where its spans on all axes overlap. Half 1, origin -3 and
        // direction 1 give a span of 2 to 4; with 1 to 3 on another axis it enters at 2 and leaves
        // at 3, while 5 to 6 would make it a miss.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // A negative entry means that the ray starts inside the box or has it behind.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Add("mesh", &MeshCollider::mesh);
}

std::optional<float> MeshCollider::Intersect(const Ray& ray) const {
    if (!mesh) return std::nullopt;
    const Mat4 toLocal = GetTransform().WorldToLocal();
    const Vec3 origin = toLocal * Vec4(ray.origin, 1);
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    const Geometry& geometry = mesh->GetGeometry();

    std::optional<float> nearest;
    // An incomplete triple at the end of the indices is ignored.
    for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        const auto corner = [&](std::size_t which) { return geometry.vertices[geometry.indices[i + which]].position; };
        // The normal points along the ray or across it, so the triangle is seen from behind or
        // edge-on.
        if (glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), direction) >= 0) continue;
        Vec2 place;
        float distance = 0;
        if (glm::intersectRayTriangle(origin, direction, corner(0), corner(1), corner(2), place, distance) &&
            distance >= 0) {
            // On the first hit `value_or` gives the distance itself, so it becomes the nearest.
            nearest = std::min(distance, nearest.value_or(distance));
        }
    }
    return nearest;
}

void Collider::OnEnabled() {
    EnabledColliders().Add(*this);
}

void Collider::OnDisabled() {
    EnabledColliders().Remove(*this);
}

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance) {
    const std::vector<RayHit> hits = CastRayAll(ray, maxDistance);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> CastRayAll(const Ray& ray, float maxDistance) {
    std::vector<RayHit> hits;
    EnabledColliders().ForEach([&](Collider& collider) {
        const auto distance = collider.Intersect(ray);
        if (distance && *distance <= maxDistance) hits.push_back({collider.Owner(), ray.At(*distance), *distance});
    });
    // Stable, so colliders at equal distances keep the order in which the list visits them.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

}  // namespace engine
