/*
 * Merges neighboring draws that need the same state into one draw with a combined mesh. Only
 * adjacent items are joined, so the drawing order stays the same. The resulting pointers lead into
 * `joined` and hold until the next `Join`, which uses its entries again from the start.
 */
#include "engine/graphics/joined_draws.hpp"

#include <algorithm>

namespace engine {
namespace {

// The range must lie within the indices, because `Build` reads them without further checks.
bool Plain(const DrawItem& item) {
    return item.bones.empty() && (!item.overrides || item.overrides->Empty()) && item.range.count > 0 &&
           item.range.count <= JoinedDraws::MostIndices &&
           std::size_t{item.range.first} + item.range.count <= item.mesh->GetGeometry().indices.size();
}

/// Whether the device would set up both draws alike.
bool Alike(const DrawItem& a, const DrawItem& b) {
    return a.material == b.material && a.texture == b.texture && a.matrix == b.matrix && a.scissor == b.scissor &&
           a.lightMap == b.lightMap && (!a.lightMap || a.lightMapScaleOffset == b.lightMapScaleOffset);
}

}  // namespace

void JoinedDraws::Join(std::vector<const DrawItem*>& items) {
    kept.clear();
    std::size_t used = 0;
    for (std::size_t first = 0; first < items.size();) {
        std::size_t end = first + 1;
        if (Plain(*items[first])) {
            while (end < items.size() && Plain(*items[end]) && Alike(*items[first], *items[end])) ++end;
        }
        if (end - first == 1) {
            kept.push_back(items[first]);
        } else {
            if (used == joined.size()) joined.emplace_back();
            Build(joined[used], std::span(items).subspan(first, end - first));
            // Its address is taken once all are built, since the list may still grow.
            kept.push_back(nullptr);
            ++used;
        }
        first = end;
    }
    std::size_t next = 0;
    for (const DrawItem*& item : kept) {
        if (!item) item = &joined[next++].item;
    }
    std::swap(items, kept);
}

void JoinedDraws::Build(Joined& joined, std::span<const DrawItem* const> parts) {
    joined.key.clear();
    for (const DrawItem* part : parts) {
        joined.key.insert(joined.key.end(), {reinterpret_cast<std::uintptr_t>(part->mesh), part->mesh->Revision(),
                                             part->range.first, part->range.count});
    }
    // The same parts at the same revisions, as in a picture where nothing changed, keep the mesh
    // that was built before.
    if (joined.key != joined.builtKey) {
        Geometry& geometry = joined.mesh->Edit();
        geometry.Clear();
        for (const DrawItem* part : parts) {
            const Geometry& source = part->mesh->GetGeometry();
            const auto indices = std::span(source.indices).subspan(part->range.first, part->range.count);
            const auto [low, high] = std::ranges::minmax(indices);
            // May wrap around, which the addition below undoes: with 10 vertices so far and a
            // lowest index of 100, index 100 becomes 10.
            const auto offset = static_cast<std::uint32_t>(geometry.vertices.size()) - low;
            geometry.vertices.insert(geometry.vertices.end(), source.vertices.begin() + low,
                                     source.vertices.begin() + high + 1);
            for (const std::uint32_t index : indices) geometry.indices.push_back(index + offset);
        }
        joined.builtKey = joined.key;
    }
    // The first part speaks for all, since `Alike` compared the rest; its source and bounds
    // describe that part alone and are dropped.
    joined.item = *parts.front();
    joined.item.mesh = joined.mesh.get();
    joined.item.range = joined.mesh->Whole();
    joined.item.overrides = nullptr;
    joined.item.source = nullptr;
    joined.item.bounds.reset();
}

}  // namespace engine
