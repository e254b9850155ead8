#include "ui/core/out_glow_effect.hpp"

#include "engine/scene/scene_object.hpp"
#include "render/glow/out_glow_object.hpp"

namespace torvane {
namespace {

const engine::RegisterComponents<OutGlowEffect> registration;

}  // namespace

void OutGlowEffect::OnStart() {
    _renderer = Owner().GetComponent<engine::MeshRenderer>();
}

void OutGlowEffect::SetGlow(engine::Color color) {
    // Called before the first frame, it hasn't taken the mesh yet.
    if (!_renderer) OnStart();
    if (auto glow = AddGlowMaterial(*_renderer, color, Color1)) _material = std::move(glow);
}

void OutGlowEffect::OnObjectDestroyed() {
    if (!_renderer || !_material) return;
    RemoveGlowMaterial(*_renderer, _material);
    _material.reset();
}

}  // namespace torvane
