#pragma once

#include "render/glow/out_glow_object.hpp"

namespace torvane {

/// The name under which the game's templates put the outline glow on a mesh.
class OutGlowEffect final : public OutGlowObject {};

}  // namespace torvane
