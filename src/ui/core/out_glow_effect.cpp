#include "ui/core/out_glow_effect.hpp"

#include "engine/scene/scene_object.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<OutGlowEffect> registration;

}  // namespace

void OutGlowEffect::OnStart() {
    _renderer = Owner().GetComponent<engine::MeshRenderer>();
}

void OutGlowEffect::SetGlow(engine::Color color) {
    if (!_renderer) OnStart();
    const auto glow = engine::Material::Create("RenderFeature/Unlit/OutGlowObject");
    if (!_renderer || !glow) return;
    _material = glow;
    _material->SetColor(Color1, color);
    auto materials = _renderer->SharedMaterials();
    materials.push_back(_material);
    _renderer->SetSharedMaterials(std::move(materials));
}

void OutGlowEffect::OnObjectDestroyed() {
    if (!_renderer || !_material) return;
    auto materials = _renderer->SharedMaterials();
    std::erase(materials, _material);
    _renderer->SetSharedMaterials(std::move(materials));
    _material.reset();
}

}  // namespace torvane
