/*
 * Softens the picture with a two-step filter whose weights come from the strength and falloff
 * colours. Create copies the settings into a pass and AddRenderPasses queues it. Configure has to
 * run before Execute: it computes the kernel, hands it to the material and reserves the texture
 * for the half-filtered picture. Execute draws the mask, filters the picture into that texture,
 * then filters back into the picture, so neither step reads the texture it writes.
 */
#include "render/scattering/separable_scattering.hpp"

#include "engine/resources/asset_type.hpp"
#include "render/common/scoped_global_texture.hpp"
#include "render/scattering/kernel_calculator.hpp"
#include "render/scattering/scattering_mask.hpp"

namespace torvane {
namespace {

const engine::RegisterAssets<SeparableSubsurfaceScattering> registration;

// The values are the pass indices given to the material's draws, so their order has to match the
// shader's.
enum FilterPass { AcrossPass, UpPass, MaskPass };

// Scales the colour to length 1 and drops alpha, so brightness doesn't matter: (3, 4, 0) becomes
// (0.6, 0.8, 0).
engine::Vec3 Proportions(engine::Color color) {
    return engine::Normalized({color.r, color.g, color.b});
}

}  // namespace

void SeparableSubsurfaceScattering::Describe(engine::Fields<SeparableSubsurfaceScattering>& fields) {
    using Self = SeparableSubsurfaceScattering;
    fields.Add("layerMask", &Self::layerMask).Add("nSamples", &Self::nSamples).Add("scaler", &Self::scaler);
    fields.Add("strength", &Self::strength).Add("falloff", &Self::falloff);
}

void SeparableSubsurfaceScattering::Create() {
    // Designated initialisers must follow the order in which PassParameters declares its members,
    // which differs from the feature's own.
    _screenSpaceSSSSPass.emplace(PassParameters{
        .layerMask = layerMask, .scaler = scaler, .nSamples = nSamples, .falloff = falloff, .strength = strength});
}

void SeparableSubsurfaceScattering::AddRenderPasses(engine::RenderContext& context) {
    if (_screenSpaceSSSSPass) context.Enqueue(*_screenSpaceSSSSPass);
}

void SeparableSubsurfaceScattering::SeparableSubsurfaceScatteringPass::Configure(
    engine::RenderContext& context, const engine::TextureDescription& cameraTarget) {
    if (!scatterMat) scatterMat = engine::Material::Create("Hidden/ORVIK/Separable SSS");
    // Without the material nothing is reserved, and Execute stops on the same test before it asks
    // for the temporary.
    if (!scatterMat) return;
    _textureDescriptor = cameraTarget;
    const auto& kernel = KernelCalculator::CalculateKernel(_parameters.nSamples, Proportions(_parameters.strength),
                                                           Proportions(_parameters.falloff));
    // The count is taken from the kernel itself rather than from nSamples, so it agrees with the
    // array set next.
    scatterMat->SetInt(SSSSamples, static_cast<int>(kernel.size()));
    scatterMat->SetVectorArray(SSSKernel, kernel);
    scatterMat->SetFloat(SSSScaler, _parameters.scaler);
    context.GetTemporary(SceneID, {.size = _textureDescriptor.size,
                                   .format = engine::TextureFormat::Hdr,
                                   .filter = engine::TextureFilter::Trilinear});
    ConfigureScatteringMask(context);
}

void SeparableSubsurfaceScattering::SeparableSubsurfaceScatteringPass::Execute(engine::RenderContext& context) {
    if (!scatterMat) return;
    engine::CommandList commands(m_ProfilerTag);
    DrawScatteringMask(context, commands, _parameters.layerMask, *scatterMat, MaskPass);
    BindScatteringMask(context);
    const std::shared_ptr<engine::RenderTexture>& picture = context.CameraTarget();
    const std::shared_ptr<engine::RenderTexture>& halfFiltered = context.Temporary(SceneID);
    // The camera's depth and stencil stay bound while colour goes to the temporary, so this step
    // can still test against them.
    BlitStencil(commands, picture, *halfFiltered, picture.get(), *scatterMat, AcrossPass);
    BlitSRT(commands, halfFiltered, *picture, *scatterMat, UpPass);
    commands.SetRenderTarget({picture.get(), picture.get()});
    ExecuteBuffer(commands, context);
}

void SeparableSubsurfaceScattering::SeparableSubsurfaceScatteringPass::ExecuteBuffer(engine::CommandList&,
                                                                                     engine::RenderContext&) {}

void SeparableSubsurfaceScattering::SeparableSubsurfaceScatteringPass::BlitStencil(
    engine::CommandList& buffer, const std::shared_ptr<engine::Texture>& colorSrc,
    const engine::RenderTexture& colorBuffer, const engine::RenderTexture* depthStencilBuffer,
    const engine::Material& material, int pass) {
    const ScopedGlobalTexture source(MainTexID, colorSrc);
    buffer.SetRenderTarget({&colorBuffer, depthStencilBuffer});
    buffer.DrawFullScreen(material, pass);
}

void SeparableSubsurfaceScattering::SeparableSubsurfaceScatteringPass::BlitSRT(
    engine::CommandList& buffer, const std::shared_ptr<engine::Texture>& source,
    const engine::RenderTexture& destination, const engine::Material& material, int pass) {
    BlitStencil(buffer, source, destination, nullptr, material, pass);
}

}  // namespace torvane
