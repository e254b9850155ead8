#pragma once

#include "engine/graphics/properties.hpp"
#include "render/glow/out_glow_object.hpp"

namespace torvane {

/// The name under which the game's templates put the outline glow on a mesh.
class OutGlowEffect final : public OutGlowObject {
public:
    /// The glow's colour in its material.
    static constexpr engine::ShaderId Color1 = "_Color";
};

}  // namespace torvane
