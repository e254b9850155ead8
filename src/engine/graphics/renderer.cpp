#include "engine/graphics/renderer.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/graphics/light.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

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
    item.range = item.mesh->Whole();
    item.overrides = &overrides;
    item.layer = Owner().Layer();
    item.sortingOrder = sortingOrder;
    item.source = this;
    if (!item.bounds) item.bounds = GetBounds();
    item.distance = camera.DistanceTo(item.bounds->Center());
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
