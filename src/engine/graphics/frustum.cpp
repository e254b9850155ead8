/*
 * Drops what the camera can't see, first by the item's box, then cluster by cluster. Clusters must
 * come in ascending index order, since the gap between them is an unsigned difference.
 */
#include "engine/graphics/frustum.hpp"

namespace engine {
namespace {

/// A hidden stretch of fewer indices costs less than another draw call.
constexpr std::uint32_t ShortestGap = 900;

}  // namespace

bool MayBeVisible(const Bounds& bounds, const Mat4& toClipSpace) {
    const Mat4 rows = glm::transpose(toClipSpace);
    const Vec4 center(bounds.Center(), 1);
    const Vec3 reach = bounds.Size() / 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Inside the view, -w <= x <= w, and likewise for y and z; each plane is one side of that.
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) < 0) return false;
        }
    }
    return true;
}

void AddVisibleParts(const DrawItem& item, const Mat4& viewProjection, std::vector<DrawItem>& visible) {
    if (item.bounds && !MayBeVisible(*item.bounds, viewProjection)) return;
    if (!item.bounds || !item.bones.empty() || item.mesh->Clusters().empty()) return visible.push_back(item);

    const Mat4 toClipSpace = viewProjection * item.matrix;
    IndexRange* run = nullptr;
    for (const Mesh::Cluster& cluster : item.mesh->Clusters()) {
        if (!MayBeVisible(cluster.bounds, toClipSpace)) continue;
        // If a run ends at index 600 and the next visible cluster starts at 1400, the 800 hidden
        // indices between are drawn along.
        if (!run || cluster.range.first - (run->first + run->count) >= ShortestGap) {
            run = &visible.emplace_back(item).range;
            run->first = cluster.range.first;
        }
        run->count = cluster.range.first + cluster.range.count - run->first;
    }
}

}  // namespace engine
