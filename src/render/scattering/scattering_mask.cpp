#include "render/scattering/scattering_mask.hpp"

namespace torvane {
namespace {

constexpr engine::ShaderId MaskTextureId = "_MaskTex";
constexpr std::array Tags = {engine::PassTag::Forward, engine::PassTag::ForwardOnly, engine::PassTag::Unlit};

}  // namespace

void ConfigureScatteringMask(engine::RenderContext& context) {
    context.GetTemporary(MaskTextureId, {.size = context.TargetDescription().size, .depthBits = 16});
}

void DrawScatteringMask(engine::RenderContext& context, engine::CommandList& commands, engine::LayerMask layers,
                        const engine::Material& material, int pass) {
    commands.SetRenderTarget({context.Temporary(MaskTextureId).get(), context.CameraTarget().get()});
    commands.ClearColor(engine::Colors::Clear);
    context.DrawRenderers({.tags = Tags,
                           .sortOrder = context.RedrawOrder(),
                           .layers = layers,
                           .overrideMaterial = &material,
                           .overridePass = pass});
}

}  // namespace torvane
