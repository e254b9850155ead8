/*
 * Connects surfaces to the shared crowd: enabling one that has a mesh opens it there, disabling
 * closes it, and nearest-point queries go to the same crowd.
 */
#include "engine/spatial/nav_mesh.hpp"

#include "engine/resources/asset_type.hpp"
#include "engine/spatial/crowd.hpp"

namespace engine {
namespace {

const RegisterAssets<NavMesh> assets;
const RegisterComponents<NavSurface> components;

}  // namespace

void NavSurface::OnEnabled() {
    if (mesh) Global<Crowd>().Open(*this, *mesh);
}

void NavSurface::OnDisabled() {
    Global<Crowd>().Close(*this);
}

std::optional<Vec3> NearestOnNavMesh(Vec3 point, float maxDistance) {
    return Global<Crowd>().Nearest(point, maxDistance);
}

}  // namespace engine
