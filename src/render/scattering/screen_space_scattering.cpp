#include "render/scattering/screen_space_scattering.hpp"

#include "engine/graphics/texture_pool.hpp"
#include "engine/resources/asset_type.hpp"
#include "render/scattering/scattering_mask.hpp"

namespace torvane {
namespace {

const engine::RegisterAssets<ScreenSpaceSubsurfaceScattering> registration;

constexpr engine::ShaderId BlurTextureId = "_BlurTex";
enum ScatteringPass { BlurAcrossPass, BlurUpPass, CompositePass };

}  // namespace

void ScreenSpaceSubsurfaceScattering::PassParameters::Describe(engine::Fields<PassParameters>& fields) {
    using Self = PassParameters;
    fields.Add("layerMask", &Self::layerMask).Add("sssColor", &Self::sssColor);
    fields.Add("scatteringStrength", &Self::scatteringStrength).Add("blurRadius", &Self::blurRadius);
    fields.Add("downSample", &Self::downSample).Add("iteration", &Self::iteration);
}

void ScreenSpaceSubsurfaceScattering::AddRenderPasses(engine::RenderContext& context) {
    if (screenSpaceSSSPass) context.Enqueue(*screenSpaceSSSPass);
}

void ScreenSpaceSubsurfaceScattering::ScreenSpaceSubsurfaceScatteringPass::Configure(
    engine::RenderContext& context, const engine::TextureDescription&) {
    if (!purecolorMaterial) purecolorMaterial = engine::Material::Create("Hidden/ORVIK/VertexColor");
    if (!material) material = engine::Material::Create("Hidden/ORVIK/RP/ScreenSpaceSSS");
    ConfigureScatteringMask(context);
}

void ScreenSpaceSubsurfaceScattering::ScreenSpaceSubsurfaceScatteringPass::Execute(engine::RenderContext& context) {
    if (!purecolorMaterial || !material) return;
    engine::CommandList commands("ScreenSpaceSSS");
    DrawScatteringMask(context, commands, parameters.layerMask, *purecolorMaterial, 0);

    const engine::RenderTexture* picture = context.CameraTarget().get();
    const engine::Vec2i reduced = picture->Size() >> std::clamp(parameters.downSample, 0, 30);
    const auto blurred = engine::PooledTextures().Take({.size = reduced});
    const auto halfBlurred = engine::PooledTextures().Take({.size = reduced});
    const auto sharp = engine::PooledTextures().Take({.size = picture->Size()});
    commands.Blit(picture, sharp.get());
    commands.Blit(picture, blurred.get());
    for (int i = 0; i < parameters.iteration; ++i) {
        material->SetFloat("_BlurSize", parameters.blurRadius * i + 1);
        commands.Blit(*blurred, halfBlurred.get(), *material, BlurAcrossPass);
        commands.Blit(*halfBlurred, blurred.get(), *material, BlurUpPass);
    }

    material->SetTexture(BlurTextureId, blurred);
    material->SetFloat("_ScatteringStrength", parameters.scatteringStrength);
    material->SetColor("_SSSColor", parameters.sssColor);
    commands.Blit(*sharp, picture, *material, CompositePass);
    material->Remove(BlurTextureId);
}

}  // namespace torvane
