#include "render/glow/out_glow_object.hpp"

#include "engine/scene/scene_object.hpp"

namespace torvane {
namespace {
const engine::RegisterComponents<OutGlowObject> registration;
}

void OutGlowObject::OnStart() {
    _renderer = Owner().GetComponent<engine::MeshRenderer>();
}

void OutGlowObject::SetGlow(engine::Color color) {
    if (!_renderer) OnStart();
    const auto glow = engine::Material::Create("RenderFeature/Unlit/OutGlowObject");
    if (!_renderer || !glow) return;
    _material = glow;
    _material->SetColor("_Color", color);
    auto materials = _renderer->SharedMaterials();
    materials.push_back(_material);
    _renderer->SetSharedMaterials(std::move(materials));
}

void OutGlowObject::OnObjectDestroyed() {
    if (!_renderer || !_material) return;
    auto materials = _renderer->SharedMaterials();
    std::erase(materials, _material);
    _renderer->SetSharedMaterials(std::move(materials));
}

}  // namespace torvane
