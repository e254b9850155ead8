/*
 * Blurs a shrunken copy of the camera's picture and composites it, tinted, with the sharp picture,
 * while a mask of the chosen layers is bound. Create copies the settings into a pass, which
 * AddRenderPasses queues. Configure has to run before Execute, since it stores the target's size
 * and makes the materials. Execute draws the mask first, then blurs back and forth between two
 * pooled textures.
 */
#include "render/scattering/screen_space_scattering.hpp"

#include "engine/graphics/texture_pool.hpp"
#include "engine/resources/asset_type.hpp"
#include "render/scattering/scattering_mask.hpp"

namespace torvane {
namespace {

const engine::RegisterAssets<ScreenSpaceSubsurfaceScattering> registration;

constexpr const char* m_ProfilerTag = "ScreenSpaceSSS";
constexpr engine::ShaderId BlurTextureId = "_BlurTex";
enum ScatteringPass { BlurAcrossPass, BlurUpPass, CompositePass };

}  // namespace

void ScreenSpaceSubsurfaceScattering::Describe(engine::Fields<ScreenSpaceSubsurfaceScattering>& fields) {
    using Self = ScreenSpaceSubsurfaceScattering;
    fields.Add("layerMask", &Self::layerMask).Add("sssColor", &Self::sssColor);
    fields.Add("scatteringStrength", &Self::scatteringStrength).Add("blurRadius", &Self::blurRadius);
    fields.Add("downSample", &Self::downSample).Add("iteration", &Self::iteration);
}

void ScreenSpaceSubsurfaceScattering::Create() {
    // A fresh pass starts without materials, so the next Configure makes them again.
    _screenSpaceSSSPass.emplace(PassParameters{.layerMask = layerMask,
                                               .sssColor = sssColor,
                                               .scatteringStrength = scatteringStrength,
                                               .blurRadius = blurRadius,
                                               .downSample = downSample,
                                               .iteration = iteration});
}

void ScreenSpaceSubsurfaceScattering::AddRenderPasses(engine::RenderContext& context) {
    if (_screenSpaceSSSPass) context.Enqueue(*_screenSpaceSSSPass);
}

void ScreenSpaceSubsurfaceScattering::ScreenSpaceSubsurfaceScatteringPass::Configure(
    engine::RenderContext& context, const engine::TextureDescription& cameraTarget) {
    _textureDescriptor = cameraTarget;
    if (!purecolorMaterial) purecolorMaterial = engine::Material::Create("Hidden/ORVIK/VertexColor");
    if (!_material) _material = engine::Material::Create("Hidden/ORVIK/RP/ScreenSpaceSSS");
    ConfigureScatteringMask(context);
}

void ScreenSpaceSubsurfaceScattering::ScreenSpaceSubsurfaceScatteringPass::Execute(engine::RenderContext& context) {
    if (!purecolorMaterial || !_material) return;
    engine::CommandList commands(m_ProfilerTag);
    DrawScatteringMask(context, commands, _parameters.layerMask, *purecolorMaterial, 0);

    const engine::RenderTexture* picture = context.CameraTarget().get();
    // Each step halves both sides: 1920 by 1080 with 2 gives 480 by 270. The clamp keeps the shift
    // count within what a 32-bit integer allows.
    const engine::Vec2i reduced = _textureDescriptor.size >> std::clamp(_parameters.downSample, 0, 30);
    const auto blurred = engine::PooledTextures().Take({.size = reduced});
    const auto halfBlurred = engine::PooledTextures().Take({.size = reduced});
    // The last blit writes to the camera's picture, so it has to read the original from a copy.
    const auto sharp = engine::PooledTextures().Take({.size = _textureDescriptor.size});
    commands.Blit(picture, sharp.get());
    commands.Blit(picture, blurred.get());
    for (int i = 0; i < _parameters.iteration; ++i) {
        // The first round's size is 1 whatever the radius, and later ones grow by it: a radius of
        // 2 gives 1, 3, 5.
        _material->SetFloat("_BlurSize", _parameters.blurRadius * i + 1);
        commands.Blit(*blurred, halfBlurred.get(), *_material, BlurAcrossPass);
        commands.Blit(*halfBlurred, blurred.get(), *_material, BlurUpPass);
    }

    BindScatteringMask(context);
    _material->SetTexture(BlurTextureId, blurred);
    _material->SetFloat("_ScatteringStrength", _parameters.scatteringStrength);
    _material->SetColor("_SSSColor", _parameters.sssColor);
    commands.Blit(*sharp, picture, *_material, CompositePass);
    // The material outlives this call, while the pooled texture is held here only until its end,
    // so the binding must not stay.
    _material->Remove(BlurTextureId);
    commands.SetRenderTarget({picture, picture});
}

}  // namespace torvane
