#include "render/grab/thickness_map.hpp"

#include "engine/resources/asset_type.hpp"
#include "render/grab/grab_passes.hpp"

namespace ORP {
namespace {

const engine::RegisterAssets<ThicknessMapRenderFeature> registration;

constexpr engine::ShaderId ThicknessMapId = "_ThicknessMap";
constexpr std::array<engine::ShaderId, 2> Tags = {"ThicknessBack", "ThicknessFront"};
constexpr engine::Color Yellow{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

void ThicknessMapPass::Configure(engine::RenderContext& context, const engine::TextureDescription& cameraTarget) {
    context.GetTemporary(ThicknessMapId, Scaled(cameraTarget, thickMapRatio));
}

void ThicknessMapPass::Execute(engine::RenderContext& context) {
    engine::CommandList commands("Thickness Map");
    commands.SetRenderTarget(*context.Temporary(ThicknessMapId));
    commands.ClearColor(Yellow);
    context.DrawRenderers({Tags, context.RedrawOrder()});
}

void ThicknessMapRenderFeature::AddRenderPasses(engine::RenderContext& context) {
    if (thicknessMapPass) context.Enqueue(*thicknessMapPass);
}

}  // namespace ORP
