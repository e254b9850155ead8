#pragma once

#include <memory>

#include "engine/graphics/mesh_renderer.hpp"

namespace torvane {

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
