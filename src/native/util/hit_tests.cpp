/*
 * Tests what a camera sees at a point by casting rays through the scene. A screen point becomes a
 * ray through the camera's own conversion, a world point through the direction from the camera's
 * position. The object tests all end in `HitOn`, while the layer test walks the hits itself.
 * Shorter overloads only fill in `false` or the main camera and pass on to the full form. The
 * drawing of bounds stands apart and shares nothing with the tests.
 */
#include <limits>

#include "engine/scene/scene_object.hpp"
#include "engine/spatial/debug_lines.hpp"
#include "native/util/engine_helper.hpp"

namespace ORVIK {
namespace {

constexpr float HitLineSeconds = 1;

// Counts on `CastRayAll` giving the nearest hit first. If the ray meets a wall and then `object`,
// the loop stops at the wall and gives nothing, unless `seesThroughOthers` lets it go on to the
// second hit.
std::optional<engine::RayHit> HitOn(const engine::SceneObject& object, const engine::Ray& ray, bool seesThroughOthers) {
    for (const engine::RayHit& hit : engine::CastRayAll(ray, std::numeric_limits<float>::infinity())) {
        if (hit.object.Get() == &object) {
            // Drawn only when the object is hit, so a miss leaves no line.
            engine::DrawDebugLine(ray.origin, hit.point, engine::Colors::Red, HitLineSeconds);
            return hit;
        }
        if (!seesThroughOthers) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<engine::RayHit> OVEngineHelper::ScreenPointRaycastClosestPoint(engine::Vec2 screenPt,
                                                                             engine::LayerMask layerMask,
                                                                             float distance,
                                                                             const engine::Camera* camera) {
    if (!camera) camera = engine::Camera::Main();
    // The main camera can be missing too, hence the second check.
    if (!camera) return std::nullopt;
    for (const engine::RayHit& hit : engine::CastRayAll(camera->ScreenPointToRay(screenPt), distance)) {
        // Objects on other layers are passed over and don't block: with hits on layers 3 and 5 and
        // a mask of only 5, the second hit is returned.
        if (layerMask.Has(hit.object->Layer())) return hit;
    }
    return std::nullopt;
}

std::optional<engine::RayHit> OVEngineHelper::IsScreenPointHitObject(engine::Vec2 screenPt,
                                                                     const engine::SceneObject& go,
                                                                     const engine::Camera* camera, bool rayCastAll) {
    // Unlike the layer test, a null camera isn't replaced by the main one here.
    return camera ? HitOn(go, camera->ScreenPointToRay(screenPt), rayCastAll) : std::nullopt;
}

std::optional<engine::RayHit> OVEngineHelper::IsScreenPointHitObject(engine::Vec2 screenPt,
                                                                     const engine::SceneObject& go,
                                                                     const engine::Camera* camera) {
    return IsScreenPointHitObject(screenPt, go, camera, false);
}

std::optional<engine::RayHit> OVEngineHelper::IsScreenPointHitObject(engine::Vec2 screenPt,
                                                                     const engine::SceneObject& go, bool rayCastAll) {
    return IsScreenPointHitObject(screenPt, go, engine::Camera::Main(), rayCastAll);
}

std::optional<engine::RayHit> OVEngineHelper::IsWorldPointHitObject(engine::Vec3 worldPoint,
                                                                    const engine::SceneObject& go,
                                                                    const engine::Camera* camera, bool rayCastAll) {
    if (!camera) return std::nullopt;
    const engine::Vec3 origin = camera->GetTransform().Position();
    // The point gives only the direction. `HitOn` sets no limit on distance, so an object beyond
    // the point counts as hit as well.
    return HitOn(go, {origin, engine::Normalized(worldPoint - origin)}, rayCastAll);
}

std::optional<engine::RayHit> OVEngineHelper::IsWorldPointHitObject(engine::Vec3 worldPoint,
                                                                    const engine::SceneObject& go,
                                                                    const engine::Camera* camera) {
    return IsWorldPointHitObject(worldPoint, go, camera, false);
}

std::optional<engine::RayHit> OVEngineHelper::IsWorldPointHitObject(engine::Vec3 worldPoint,
                                                                    const engine::SceneObject& go, bool rayCastAll) {
    return IsWorldPointHitObject(worldPoint, go, engine::Camera::Main(), rayCastAll);
}

void OVEngineHelper::DebugDrawBounds(const engine::Bounds& bounds, engine::Color color) {
    // The bits of a corner's number say along which axes it lies at the far side.
    const auto corner = [&](int bits) {
        // For example, 5 is 101 in binary, which takes x and z from `max` and y from `min`.
        return glm::mix(bounds.min, bounds.max, glm::bvec3(bits & 1, bits & 2, bits & 4));
    };
    for (int from = 0; from < 8; ++from) {
        for (const int axis : {1, 2, 4}) {
            // An edge joins two corners whose numbers differ in one bit. Drawing only from the end
            // where that bit is clear gives each of the 12 edges once: corner 0 starts three,
            // corner 7 none.
            if ((from & axis) == 0) engine::DrawDebugLine(corner(from), corner(from | axis), color);
        }
    }
}

}  // namespace ORVIK
