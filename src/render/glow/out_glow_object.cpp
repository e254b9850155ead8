#include "render/glow/out_glow_object.hpp"

#include "engine/scene/scene_object.hpp"

namespace torvane {
namespace {
const engine::RegisterComponents<OutGlowObject> registration;
}

void OutGlowObject::OnStart() {
    renderer = Owner().GetComponent<engine::MeshRenderer>();
}

void OutGlowObject::SetGlow(engine::Color color) {
    if (!renderer) OnStart();
    const auto glow = engine::Material::Create("RenderFeature/Unlit/OutGlowObject");
    if (!renderer || !glow) return;
    material = glow;
    material->SetColor("_Color", color);
    auto materials = renderer->SharedMaterials();
    materials.push_back(material);
    renderer->SetSharedMaterials(std::move(materials));
}

void OutGlowObject::OnObjectDestroyed() {
    if (!renderer || !material) return;
    auto materials = renderer->SharedMaterials();
    std::erase(materials, material);
    renderer->SetSharedMaterials(std::move(materials));
}

}  // namespace torvane
