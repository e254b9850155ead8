#pragma once

#include "engine/graphics/render_context.hpp"

namespace torvane {

/// Takes "_MaskTex" for this camera.
void ConfigureScatteringMask(engine::RenderContext& context);

/// Draws into it what shows of the objects on those layers, with that pass of the material.
void DrawScatteringMask(engine::RenderContext& context, engine::CommandList& commands, engine::LayerMask layers,
                        const engine::Material& material, int pass);

/// Shows the mask to every later draw of this camera as the global "_MaskTex"; the camera's end takes it away.
void BindScatteringMask(engine::RenderContext& context);

}  // namespace torvane
