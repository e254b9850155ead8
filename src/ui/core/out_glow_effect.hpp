#pragma once

#include <memory>

#include "engine/graphics/mesh_renderer.hpp"
#include "engine/graphics/properties.hpp"

namespace torvane {

/// The game's own switch for the outline glow on a mesh: it gives the mesh one more material, which the glow's render
/// feature draws as an outline.
class OutGlowEffect final : public engine::Component {
public:
    /// The glow's colour in its material.
    static constexpr engine::ShaderId Color1 = "_Color";

    /// Each call adds another material, and only the last is taken off again. Throws without a mesh renderer.
    void SetGlow(engine::Color color);

private:
    void OnStart() override;
    void OnObjectDestroyed() override;

    engine::Ref<engine::MeshRenderer> _renderer;
    std::shared_ptr<engine::Material> _material;
};

}  // namespace torvane
