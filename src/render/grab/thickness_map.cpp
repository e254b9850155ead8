/*
 * Draws tagged objects into a temporary texture scaled from the camera's target, then hands
 * drawing back to the camera. The feature builds its pass from the ratio in Create and enqueues it
 * for a camera, and Configure has to take the texture before Execute looks it up by the same id.
 */
#include "render/grab/thickness_map.hpp"

#include "engine/resources/asset_type.hpp"
#include "render/grab/grab_passes.hpp"

namespace ORP {
namespace {

const engine::RegisterAssets<ThicknessMapRenderFeature> registration;

/// The names of the map and of the frame's section that draws it.
constexpr const char* _thicknessMapName = "_ThicknessMap";
constexpr const char* m_ProfilerTag = "Thickness Map";
constexpr engine::ShaderId thicknessMapId = _thicknessMapName;
constexpr std::array<engine::ShaderId, 2> Tags = {"ThicknessBack", "ThicknessFront"};
constexpr engine::Color Yellow{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

void ThicknessMapPass::Configure(engine::RenderContext& context, const engine::TextureDescription& cameraTarget) {
    context.GetTemporary(thicknessMapId, Scaled(cameraTarget, ThickMapRatio));
}

void ThicknessMapPass::Execute(engine::RenderContext& context) {
    engine::CommandList commands(m_ProfilerTag);
    commands.SetRenderTarget(*context.Temporary(thicknessMapId));
    // This colour stays wherever no object with either tag covers the pixel.
    commands.ClearColor(Yellow);
    context.DrawRenderers({Tags, context.RedrawOrder()});
    const engine::RenderTexture* camera = context.CameraTarget().get();
    // Later draws would otherwise land in the map.
    commands.SetRenderTarget({camera, camera});
}

void ThicknessMapRenderFeature::AddRenderPasses(engine::RenderContext& context) {
    if (_thicknessMapPass) context.Enqueue(*_thicknessMapPass);
}

}  // namespace ORP
