/*
 * Turns authored ground plans into Detour navigation tiles. `Bake` runs the Recast stages in their
 * fixed order: voxels, walkable cells, regions, contours, polygons, and `EncodeTile` packs the
 * result as the asset's payload. A stage that fails and a plan without walkable ground both end as
 * empty bytes, which `ImportNavigation` reports at the place of the source. Recast and Detour
 * objects are held by `Owned`, so an early return frees them too.
 */
#include <memory>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/scene/field_codecs.hpp"
#include "pack/importer.hpp"

namespace pack {
namespace {

using engine::Value;
using engine::Vec3;

/// The size of the voxels that the ground is cut into.
constexpr float CellSize = 0.1f;
constexpr float CellHeight = 0.01f;
// At 0.01 a cell this is a height of 2. Recast counts it in cells, while the tile's parameters
// take the product.
constexpr int AgentHeightCells = 200;
// Detour accepts no more than 6 corners in a polygon.
constexpr int CornersPerPolygon = 6;

/// Level ground at a height of 0.
struct GroundPlan {
    static void Describe(engine::Fields<GroundPlan>& fields) {
        fields.Add("floor", &GroundPlan::floor).Add("obstacles", &GroundPlan::obstacles);
        fields.Add("agentRadius", &GroundPlan::agentRadius);
    }

    /// [x, z, width, depth].
    engine::Rect floor;
    /// Each is [x, z, radius].
    std::vector<Vec3> obstacles;
    /// What agents keep clear of edges and obstacles.
    float agentRadius = 0.5f;
};

template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* made, void (*free)(T*)) {
    return {made, free};
}

bool FindWalkableCells(rcContext& context, const GroundPlan& plan, rcCompactHeightfield& walkable) {
    // A cell's surface is its top, so the floor is laid into the cells just below 0.
    const float y = -CellHeight / 2;
    // The field starts one cell below 0, so the floor at -0.005 falls into the cell from -0.01 to
    // 0, whose top is 0. A floor laid at 0 itself would belong to the next cell up.
    const Vec3 low(plan.floor.x, -CellHeight, plan.floor.y);
    const Vec3 high(plan.floor.Max().x, 1, plan.floor.Max().y);
    const Vec3 corners[] = {{low.x, y, low.z}, {low.x, y, high.z}, {high.x, y, high.z}, {high.x, y, low.z}};
    const int triangles[] = {0, 1, 2, 0, 2, 3};
    const unsigned char areas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};

    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, CellSize, &width, &depth);
    const auto solid = Owned(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, CellSize, CellHeight) ||
        !rcRasterizeTriangles(&context, &corners[0].x, 4, triangles, areas, 2, *solid) ||
        !rcBuildCompactHeightfield(&context, AgentHeightCells, 1, *solid, walkable)) {
        return false;
    }
    // Obstacles are cut out before the erosion, which then widens them by the agent's radius just
    // as it pulls in the outer edges. In the other order agents could walk right up to an
    // obstacle.
    for (const Vec3& obstacle : plan.obstacles) {
        // Here `obstacle.y` is the z on the ground and `obstacle.z` the radius. The cylinder
        // starts at the bottom of the field and reaches its top.
        const Vec3 foot(obstacle.x, low.y, obstacle.y);
        rcMarkCylinderArea(&context, &foot.x, obstacle.z, high.y - low.y, RC_NULL_AREA, walkable);
    }
    // Rounded up to whole cells, so the clearance is not cut short: a radius of 0.42 gives 4.2,
    // hence 5 cells.
    return rcErodeWalkableArea(&context, engine::ToInt(std::ceil(plan.agentRadius / CellSize)), walkable);
}

/// Empty when nothing can be walked on.
engine::Bytes EncodeTile(rcPolyMesh& polygons, float agentRadius) {
    // Queries skip a polygon that has no flag.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    // Zeroed, so whatever is not set below, such as a detail mesh or off-mesh links, counts as
    // absent.
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = AgentHeightCells * CellHeight;
    params.walkableRadius = agentRadius;
    // One cell, the same climb that the compact heightfield was built with.
    params.walkableClimb = CellHeight;
    params.cs = CellSize;
    params.ch = CellHeight;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // This also fails when the mesh has no polygons, as when erosion has eaten the whole floor.
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    // Detour allocated the data, so `dtFree` has to release it. The bytes are copied out before
    // that happens.
    const auto held = Owned<void>(data, dtFree);
    const auto* first = reinterpret_cast<const engine::Bytes::value_type*>(data);
    return {first, first + size};
}

engine::Bytes Bake(const GroundPlan& plan) {
    if (plan.floor.width <= 0 || plan.floor.height <= 0) return {};
    rcContext context(false);
    const auto walkable = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    // The chain stops at the first failure. Regions need the distance field, and their limits
    // count cells: at 0.01 square units each, islands below 64 cells (0.64) are dropped and
    // regions below 400 (4) are merged where possible.
    const bool built = FindWalkableCells(context, plan, *walkable) && rcBuildDistanceField(&context, *walkable) &&
                       rcBuildRegions(&context, *walkable, 0, 64, 400) &&
                       rcBuildContours(&context, *walkable, 1.3f, 0, *contours) &&
                       rcBuildPolyMesh(&context, *contours, CornersPerPolygon, *polygons);
    return built ? EncodeTile(*polygons, plan.agentRadius) : engine::Bytes();
}

void ImportNavigation(Packing& packing) {
    for (const Source& source : packing.Sources("navigation", ".yaml")) {
        const Value authored = source.ReadYaml();
        engine::Bytes tile = Bake(engine::ValueAs<GroundPlan>(authored));
        if (tile.empty()) authored.Fail("there is nowhere to walk");
        Value fields = Value::Map({});
        fields.origin = authored.origin;
        packing.AddAsset("Navigation/" + source.address, "NavMesh", std::move(fields), std::move(tile));
    }
}

const RegisterStep step(Stage::Import, "navigation", ImportNavigation);

}  // namespace
}  // namespace pack
