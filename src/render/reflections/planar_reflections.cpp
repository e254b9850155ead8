#include "render/reflections/planar_reflections.hpp"

#include "engine/resources/asset_type.hpp"

namespace torvane {
namespace {
const engine::RegisterAssets<ScreenSpacePlanarReflections> registration;
}

bool ScreenSpacePlanarReflections::CanSupportSSPR(const engine::RenderContext& context) {
    const engine::GraphicsCapabilities& device = engine::Device().Capabilities();
    return device.computeShaders && context.RequiresDepthTexture() && device.type != engine::DeviceType::OpenGLES2 &&
           device.type != engine::DeviceType::OpenGLES3;
}

void ScreenSpacePlanarReflections::Create() {
    stencilPass.emplace(settings);
    reflectionsPass.emplace(settings);
    drawReflectivePass.emplace(settings);
}

void ScreenSpacePlanarReflections::AddRenderPasses(engine::RenderContext& context) {
    if (!CanSupportSSPR(context)) return;
    settings.EnqueuedStencilPass = settings.NeedsStencilPass() && stencilPass->Setup(context);
    if (settings.EnqueuedStencilPass) context.Enqueue(*stencilPass);
    context.Enqueue(*reflectionsPass);
    if (settings.NeedsRenderReflective()) context.Enqueue(*drawReflectivePass);
}

}  // namespace torvane
