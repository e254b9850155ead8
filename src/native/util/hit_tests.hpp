#pragma once

#include <optional>

#include "engine/graphics/camera.hpp"
#include "engine/spatial/collider.hpp"

namespace ORVIK::OVEngineHelper {

// These three give the hit that counts, and nothing without one or without a camera.

/// A null camera is the main one.
std::optional<engine::RayHit> ScreenPointRaycastClosestPoint(engine::Vec2 screenPt, engine::LayerMask layerMask,
                                                             float distance,
                                                             const engine::Camera* camera = engine::Camera::Main());

/// With `rayCastAll` the object is hit even behind another. The forms without a camera take the main one.
std::optional<engine::RayHit> IsScreenPointHitObject(engine::Vec2 screenPt, const engine::SceneObject& go,
                                                     const engine::Camera* camera, bool rayCastAll);
std::optional<engine::RayHit> IsScreenPointHitObject(engine::Vec2 screenPt, const engine::SceneObject& go,
                                                     const engine::Camera* camera);
std::optional<engine::RayHit> IsScreenPointHitObject(engine::Vec2 screenPt, const engine::SceneObject& go,
                                                     bool rayCastAll);
/// The ray goes from the camera's position through the point.
std::optional<engine::RayHit> IsWorldPointHitObject(engine::Vec3 worldPoint, const engine::SceneObject& go,
                                                    const engine::Camera* camera, bool rayCastAll);
std::optional<engine::RayHit> IsWorldPointHitObject(engine::Vec3 worldPoint, const engine::SceneObject& go,
                                                    const engine::Camera* camera);
std::optional<engine::RayHit> IsWorldPointHitObject(engine::Vec3 worldPoint, const engine::SceneObject& go,
                                                    bool rayCastAll);

void DebugDrawBounds(const engine::Bounds& bounds, engine::Color color = engine::Colors::White);

}  // namespace ORVIK::OVEngineHelper
