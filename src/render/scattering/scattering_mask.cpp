/*
 * Keeps one temporary mask texture for a camera, found by the same id in three steps. Configure
 * takes it, the draw fills it with the chosen layers, and the bind publishes it, so they have to
 * be called in that order.
 */
#include "render/scattering/scattering_mask.hpp"

namespace torvane {
namespace {

constexpr const char* MaskTextureName = "_MaskTex";
constexpr engine::ShaderId _maskTextureID = MaskTextureName;
constexpr std::array Tags = {engine::PassTag::Forward, engine::PassTag::ForwardOnly, engine::PassTag::Unlit};

}  // namespace

void ConfigureScatteringMask(engine::RenderContext& context) {
    // The mask matches the camera's target in size because the two are attached together when
    // drawing.
    context.GetTemporary(_maskTextureID, {.size = context.TargetDescription().size, .depthBits = 16});
}

void DrawScatteringMask(engine::RenderContext& context, engine::CommandList& commands, engine::LayerMask layers,
                        const engine::Material& material, int pass) {
    commands.SetRenderTarget({context.Temporary(_maskTextureID).get(), context.CameraTarget().get()});
    // Just the colour is cleared; the camera's depth is still needed to hide covered objects.
    commands.ClearColor(engine::Colors::Clear);
    context.DrawRenderers({.tags = Tags,
                           .sortOrder = context.RedrawOrder(),
                           .layers = layers,
                           .overrideMaterial = &material,
                           .overridePass = pass});
}

void BindScatteringMask(engine::RenderContext& context) {
    engine::GlobalProperties().SetTexture(_maskTextureID, context.Temporary(_maskTextureID));
}

}  // namespace torvane
