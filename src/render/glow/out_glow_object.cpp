/*
 * Adds a glow material to an object's mesh renderer and takes it off when the object is destroyed.
 * Both helpers fetch the renderer's material list, change it and set it back.
 */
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
    // Looks the renderer up itself, so a call before `OnStart` works too.
    if (!renderer) OnStart();
    if (!renderer) return;
    // If no material could be made, the one remembered earlier stays, so it can still be removed.
    if (auto glow = AddGlowMaterial(*renderer, color, "_Color")) material = std::move(glow);
}

void OutGlowObject::OnObjectDestroyed() {
    if (renderer && material) RemoveGlowMaterial(*renderer, material);
}

std::shared_ptr<engine::Material> AddGlowMaterial(engine::MeshRenderer& renderer, engine::Color color,
                                                  engine::ShaderId colorName) {
    auto glow = engine::Material::Create("RenderFeature/Unlit/OutGlowObject");
    if (!glow) return nullptr;
    glow->SetColor(colorName, color);
    auto materials = renderer.SharedMaterials();
    materials.push_back(glow);
    renderer.SetSharedMaterials(std::move(materials));
    return glow;
}

void RemoveGlowMaterial(engine::MeshRenderer& renderer, const std::shared_ptr<engine::Material>& material) {
    auto materials = renderer.SharedMaterials();
    // Compares pointers, so other glow materials stay.
    std::erase(materials, material);
    renderer.SetSharedMaterials(std::move(materials));
}

}  // namespace torvane
