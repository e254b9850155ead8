#include "engine/graphics/renderer.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/graphics/light.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {
namespace {

/// A mesh whose box spans fewer pixels than this on its longest side is drawn in its far form: a fighter on the
/// battlefield is about 60 pixels tall at 540 by 960. A preview always shows the mesh in full, since its texture may be
/// shown larger than it is drawn.
constexpr float FarFormBelowPixels = 100;

const Mesh& FormFor(const Mesh& mesh, const Bounds& placed, float distance, const Camera& camera) {
    if (!mesh.FarForm() || camera.kind == CameraKind::Preview || (!camera.orthographic && distance <= 0)) return mesh;
    const Vec3 size = placed.Size();
    const float pixels = std::max({size.x, size.y, size.z}) / (2 * camera.HalfViewAt(distance).y) *
                         static_cast<float>(camera.PixelSize().y);
    return pixels < FarFormBelowPixels ? *mesh.FarForm() : mesh;
}

}  // namespace

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("materials", &Renderer::materials).Add("overrides", &Renderer::overrides);
    fields.Add("sortingOrder", &Renderer::sortingOrder);
}

const Renderer::Materials& Renderer::SharedMaterials() {
    if (!materials) materials = Materials{Material::Default(DefaultShader())};
    return *materials;
}

std::shared_ptr<Material> Renderer::SharedMaterial() {
    return SharedMaterials().empty() ? nullptr : SharedMaterials().front();
}

void Renderer::SubmitWithMaterials(DrawItem item, const Camera& camera, std::vector<DrawItem>& items) {
    item.overrides = &overrides;
    item.layer = Owner().Layer();
    item.sortingOrder = sortingOrder;
    item.source = this;
    if (!item.bounds) item.bounds = GetBounds();
    item.distance = camera.DistanceTo(item.bounds->Center());
    item.mesh = &FormFor(*item.mesh, GetBounds(), item.distance, camera);
    item.range = item.mesh->Whole();
    if (lightMapIndex >= 0 && lightMapIndex < std::ssize(LightMapSets())) {
        item.lightMap = LightMapSets()[lightMapIndex].color.get();
        item.lightMapScaleOffset = lightMapScaleOffset;
    }
    for (const auto& material : SharedMaterials()) {
        if (!material) continue;
        item.material = material.get();
        items.push_back(item);
        item.shadow = Shadow::Off;
    }
}

}  // namespace engine
