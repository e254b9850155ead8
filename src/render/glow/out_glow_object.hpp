#pragma once

#include <memory>

#include "engine/graphics/mesh_renderer.hpp"
#include "engine/graphics/properties.hpp"

namespace torvane {

/// Gives `renderer` one more material, the outline glow's, in `color` under `colorName`. Null, with nothing added, when
/// that material can't be made.
std::shared_ptr<engine::Material> AddGlowMaterial(engine::MeshRenderer& renderer, engine::Color color,
                                                  engine::ShaderId colorName);
/// Takes a material that `AddGlowMaterial` gave off `renderer` again.
void RemoveGlowMaterial(engine::MeshRenderer& renderer, const std::shared_ptr<engine::Material>& material);

/// Marks its object's mesh for the outline glow, by giving it one more material.
class OutGlowObject : public engine::Component {
public:
    /// Each call adds another material, and only the last is taken off again. Nothing without a mesh renderer.
    void SetGlow(engine::Color color);

private:
    void OnStart() override;
    void OnObjectDestroyed() override;

    engine::Ref<engine::MeshRenderer> renderer;
    std::shared_ptr<engine::Material> material;
};

}  // namespace torvane
