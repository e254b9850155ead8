/*
 * Turns the faces of shapes into vertices and indices. Each call of Add places one shape, drops
 * what can't be seen or has no area, shades it and stores it as a solid of its own with shared
 * vertices. Encode then joins the solids, in the order that SortIntoClusters gives, into one
 * geometry with a range of indices for each cluster.
 */
#include "pack/model/mesh_builder.hpp"

#include <map>

namespace pack {
namespace {

using engine::Bounds;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

/// The cosine of the sharpest edge that is shaded as a curve; a little over the 60 degrees of a hexagon.
constexpr float SharpestCurve = 0.48f;
/// Walls that start within this height of the ground are darker at the foot, where less of the sky reaches them.
constexpr float FootHeight = 0.3f;
constexpr Color FootShade{0.80f, 0.81f, 0.88f};
constexpr std::size_t FewestVerticesToCluster = 3000;
constexpr float ClusterSize = 6;

using Cell = std::array<int, 3>;

Cell CellOf(Vec3 point, float cellsPerUnit) {
    const Vec3 cell = glm::round(point * cellsPerUnit);
    return {engine::ToInt(cell.x), engine::ToInt(cell.y), engine::ToInt(cell.z)};
}

// Corners that differ by no more than rounding errors should count as one: x = 1.00001 and x =
// 1.00004 both give 10000.
Cell PlaceOf(Vec3 point) {
    return CellOf(point, 10000);
}

void DropRepeatedCorners(Face& face) {
    const auto repeats = std::ranges::unique(face, {}, PlaceOf);
    face.erase(repeats.begin(), repeats.end());
    // The face is a closed loop, so its last corner is also a neighbour of the first. One removal
    // is enough, since the corner before the last already differs from it.
    if (face.size() > 1 && PlaceOf(face.front()) == PlaceOf(face.back())) face.pop_back();
}

/// Large faces weigh more, so a bevel curves and the sides beside it stay flat.
Vec3 SmoothNormal(Vec3 own, const std::vector<Vec3>& areasAtCorner) {
    // The face's own area is among those at the corner and passes the test, so the sum is never
    // zero. Two walls of a cube have a cosine of 0 and stay apart.
    Vec3 sum(0);
    for (const Vec3& area : areasAtCorner) {
        if (glm::dot(glm::normalize(area), own) > SharpestCurve) sum += area;
    }
    return glm::normalize(sum);
}

Color ColorAt(Vec3 point, Vec3 normal, const Bounds& bounds, const Finish& finish) {
    const float height = bounds.Size().y;
    // A shape without height counts as all top, which also avoids a division by zero.
    const float share = height > 0 ? (point.y - bounds.min.y) / height : 1;
    const Color color = engine::Lerp(finish.color, finish.topColor.value_or(finish.color), share);
    if (finish.glows || bounds.min.y < -0.05f || bounds.min.y > FootHeight || height < FootHeight) return color;
    // Faces that look up keep their full colour even at the foot. On an upright wall the shade
    // fades with height: a red of 1 is 0.8 at the foot and 0.9 halfway up.
    return engine::Lerp(color * FootShade, color, std::max(share, normal.y));
}

}  // namespace

Bounds BoundsOf(const std::vector<Face>& faces) {
    // The box starts from the first point, not from the origin, which might lie outside the shape.
    std::optional<Bounds> bounds;
    for (const Vec3& point : faces | std::views::join)
        bounds = bounds.value_or(Bounds{point, point}).United({point, point});
    return bounds.value_or(Bounds{});
}

void MeshBuilder::Add(std::vector<Face> faces, const engine::Mat4& placement, const Finish& finish) {
    for (Face& face : faces) {
        for (Vec3& point : face) point = placement * engine::Vec4(point, 1);
        // A mirroring placement turns the winding round, and with it the direction of the area
        // vector and the normal.
        if (glm::determinant(placement) < 0) std::ranges::reverse(face);
        DropRepeatedCorners(face);
    }
    // Such faces have no direction, and normalizing theirs would spoil the normals. The negated
    // test also drops faces whose area is not a number.
    std::erase_if(faces, [](const Face& face) { return !(glm::length(AreaVector(face)) > 1e-9f); });
    std::map<Cell, std::vector<Vec3>> areasByCorner;
    for (const Face& face : faces) {
        for (const Vec3& point : face) areasByCorner[PlaceOf(point)].push_back(AreaVector(face));
    }

    Solid solid{.bounds = BoundsOf(faces)};
    auto& [vertices, indices] = solid.geometry;
    std::map<std::pair<Cell, Cell>, std::uint32_t> shared;
    for (const Face& face : faces) {
        const Vec3 own = glm::normalize(AreaVector(face));
        // The underside on the ground is left out if no part of the shape reaches below the ground
        // and it hangs on bone 0. It has already counted in the bounds and in the smooth normals
        // of its neighbours.
        if (finish.bone == 0 && own.y < -0.999f && std::abs(face.front().y) < 1e-3f && solid.bounds.min.y > -1e-3f)
            continue;
        for (const int corner : Triangulate(face)) {
            const Vec3 point = face[corner];
            const Vec3 normal = finish.smooth ? SmoothNormal(own, areasByCorner[PlaceOf(point)]) : own;
            // Corners share a vertex if place and rounded normal agree, so edges between flat
            // faces stay sharp. A cube in the air needs 8 corners with 3 normals each, 24
            // vertices; one standing on the ground needs 20.
            const auto [entry, isNew] = shared.try_emplace({PlaceOf(point), CellOf(normal, 8)}, vertices.size());
            indices.push_back(entry->second);
            if (!isNew) continue;
            // A texture lies on the model as on a map.
            vertices.push_back({point, Vec2(point.x, point.z),
                                engine::Color32::From(ColorAt(point, normal, solid.bounds, finish)), normal,
                                finish.bone, static_cast<std::uint8_t>(finish.glows ? 255 : 0)});
        }
    }
    vertexCount += vertices.size();
    if (!vertices.empty()) solids.push_back(std::move(solid));
}

// The pointers lead into solids and hold until the next Add. A small mesh puts everything into the
// one cell of zeros.
std::vector<std::vector<const MeshBuilder::Solid*>> MeshBuilder::SortIntoClusters() const {
    std::map<Cell, std::vector<const Solid*>> byCell;
    for (const Solid& solid : solids) {
        Cell cell{};
        if (vertexCount >= FewestVerticesToCluster) {
            // What is wide, such as the ground, comes last: by then the depth test saves most of its pixels.
            const bool isWide = std::max(solid.bounds.Size().x, solid.bounds.Size().z) > 2 * ClusterSize;
            const Cell place = CellOf(solid.bounds.Center(), 1 / ClusterSize);
            // The map's order is the drawing order: the leading 1 puts wide solids last, and the
            // others go by rows of z, then x. A centre at x = 13, z = -7 gives {0, -1, 2}; height
            // plays no part.
            cell = isWide ? Cell{1, 0, 0} : Cell{0, place[2], place[0]};
        }
        byCell[cell].push_back(&solid);
    }
    const auto clusters = std::views::values(byCell);
    return {clusters.begin(), clusters.end()};
}

engine::Bytes MeshBuilder::Encode(engine::ByteSpan farForm) const {
    engine::Geometry whole;
    std::vector<engine::Mesh::Cluster> clusters;
    for (const auto& members : SortIntoClusters()) {
        engine::Mesh::Cluster cluster{{static_cast<std::uint32_t>(whole.indices.size())}, members.front()->bounds};
        for (const Solid* solid : members) {
            const auto& [vertices, indices] = solid->geometry;
            // The indices are shifted by the vertices that are there already, so they must be
            // added before the solid's own vertices. After 20 vertices, index 3 becomes 23.
            for (const std::uint32_t index : indices) whole.indices.push_back(index + whole.vertices.size());
            whole.vertices.insert(whole.vertices.end(), vertices.begin(), vertices.end());
            cluster.range.count += indices.size();
            cluster.bounds = cluster.bounds.United(solid->bounds);
        }
        clusters.push_back(cluster);
    }
    // A single cluster would only repeat the whole mesh.
    if (clusters.size() == 1) clusters.clear();
    return engine::Mesh::Encode(whole, clusters, farForm);
}

}  // namespace pack
