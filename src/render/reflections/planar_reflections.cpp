/*
 * Chooses which reflection passes run for a camera and enqueues them. The three passes refer to
 * this feature's own settings, so the stencil answer stored in AddRenderPasses is the one that the
 * reflections pass reads when it executes.
 */
#include "render/reflections/planar_reflections.hpp"

#include "engine/resources/asset_type.hpp"
#include "render/reflections/reflection_passes.hpp"

namespace torvane {
namespace {
const engine::RegisterAssets<ScreenSpacePlanarReflections> registration;
}

bool ScreenSpacePlanarReflections::CanSupportSSPR(const engine::RenderContext& context) {
    const engine::GraphicsCapabilities& device = engine::Device().Capabilities();
    return device.computeShaders && context.RequiresDepthTexture() && device.type != engine::DeviceType::OpenGLES2 &&
           device.type != engine::DeviceType::OpenGLES3;
}

// Defined here because the header only declares the pass types, and unique_ptr needs them complete
// to destroy them.
ScreenSpacePlanarReflections::ScreenSpacePlanarReflections() = default;
ScreenSpacePlanarReflections::~ScreenSpacePlanarReflections() = default;

void ScreenSpacePlanarReflections::Create() {
    m_StencilPass = std::make_unique<StencilRenderPass>(settings);
    m_ReflectionsPass = std::make_unique<ReflectionsRenderPass>(settings);
    m_DrawReflectivePass = std::make_unique<DrawReflectiveLayerRenderPass>(settings);
}

void ScreenSpacePlanarReflections::AddRenderPasses(engine::RenderContext& context) {
    if (!CanSupportSSPR(context)) return;
    // Setup also picks the pass's order, so it precedes Enqueue. Assigning the flag for each
    // supported camera keeps the previous camera's answer from lingering.
    settings.EnqueuedStencilPass = settings.NeedsStencilPass() && m_StencilPass->Setup(context);
    if (settings.EnqueuedStencilPass) context.Enqueue(*m_StencilPass);
    context.Enqueue(*m_ReflectionsPass);
    if (settings.NeedsRenderReflective()) context.Enqueue(*m_DrawReflectivePass);
}

}  // namespace torvane
