#include "engine/graphics/blob_shadows.hpp"

namespace engine {
namespace {

/// Of a patch, as a share of its object's width; it fades well before its edge.
constexpr float RadiusPerWidth = 0.75f;

}  // namespace

void BlobShadows::AddTo(std::vector<DrawItem>& items) {
    Geometry& geometry = mesh.Edit();
    geometry.Clear();
    int layer = 0;
    for (const DrawItem& item : items) {
        if (item.shadow != Shadow::Blob) continue;
        // From the mesh's own box, which doesn't swell as the object turns.
        const Vec3 size = item.mesh->GetBounds().Size();
        const float width = (glm::length(item.matrix[0]) * size.x + glm::length(item.matrix[2]) * size.z) / 2;
        const Vec3 foot = item.matrix[3];
        const auto corner = [&](float x, float z) {
            return Vertex{foot + Vec3(x, 0, z) * width * RadiusPerWidth, {x, z}};
        };
        geometry.AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
        layer = item.layer;
    }
    if (geometry.indices.empty()) return;
    if (const auto& material = Material::Default("Hidden/BlobShadow")) {
        items.push_back({.mesh = &mesh, .range = mesh.Whole(), .material = material.get(), .layer = layer});
    }
}

}  // namespace engine
