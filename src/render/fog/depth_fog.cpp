/*
 * Draws fog over the whole screen with one material, fed from the settings of a render feature.
 * `Create` makes the pass, and each `AddRenderPasses` copies the current settings into it, which
 * also refreshes the material, before enqueuing it. `Execute` then adds what depends on the camera
 * and draws. Settings therefore travel from the feature to the pass and on to the material, and
 * the shader sees a change only after the next `Setup`.
 */
#include "render/fog/depth_fog.hpp"

#include "engine/core/log.hpp"
#include "engine/graphics/render_context.hpp"
#include "engine/resources/asset_type.hpp"

namespace OVLibraryFog {
namespace {
const engine::RegisterAssets<DepthFogRenderFeature> registration;
}

using engine::Vec4;

// A new setting needs more than an entry here: the pass works on its own copies, so the setting
// must also go through `Setup` and `CreateMaterial` to reach the shader.
void DepthFogRenderFeature::Describe(engine::Fields<DepthFogRenderFeature>& fields) {
    using Self = DepthFogRenderFeature;
    fields.Add("fogColor", &Self::fogColor).Add("fogDensity", &Self::fogDensity);
    fields.Add("enableFarFog", &Self::enableFarFog).Add("fogStart", &Self::fogStart).Add("fogEnd", &Self::fogEnd);
    fields.Add("enableDeepFog", &Self::enableDeepFog).Add("fogDeepStart", &Self::fogDeepStart);
    fields.Add("fogDeepEnd", &Self::fogDeepEnd).Add("enableVolumeFog", &Self::enableVolumeFog);
    fields.Add("fogMap", &Self::fogMap).Add("areaBoxPositions", &Self::areaBoxPositions);
    fields.Add("areaBoxSizes", &Self::areaBoxSizes).Add("noiseScale", &Self::noiseScale);
    fields.Add("windDirection", &Self::windDirection);
}

void FogPass::Setup(engine::Color fogColor, float fogDensity, float fogStart, float fogEnd, bool enableFarFog,
                    bool enableDeepFog, bool enableVolumeFog, float fogDeepStart, float fogDeepEnd,
                    std::shared_ptr<engine::Texture> fogMap, std::span<const Vec4> areaBoxPositions,
                    std::span<const Vec4> areaBoxSizes, engine::Vec3 noiseScale, engine::Vec3 windDirection) {
    _fogColor = fogColor;
    _fogDensity = fogDensity;
    _fogStart = fogStart;
    _fogEnd = fogEnd;
    _enableFarFog = enableFarFog;
    _enableDeepFog = enableDeepFog;
    _enableVolumeFog = enableVolumeFog;
    _fogDeepStart = fogDeepStart;
    _fogDeepEnd = fogDeepEnd;
    _fogMap = std::move(fogMap);
    // Spans don't own their elements, so the pass copies them and stays valid if the feature's
    // vectors change before it is drawn.
    _areaBoxPositions.assign(areaBoxPositions.begin(), areaBoxPositions.end());
    _areaBoxSizes.assign(areaBoxSizes.begin(), areaBoxSizes.end());
    _noiseScale = noiseScale;
    _windDirection = windDirection;
    order = engine::PassOrder::AfterTransparents;
    // Has to come after the assignments, because it reads the fields set above.
    CreateMaterial();
}

void FogPass::CreateMaterial() {
    // The material is made once and kept, and later calls only refresh its values. If it couldn't
    // be made, the next `Setup` tries again.
    if (!m_BlitMaterial) m_BlitMaterial = engine::Material::Create("Hidden/ORVIK/RP/Fog");
    if (!m_BlitMaterial) return;
    engine::Material& material = *m_BlitMaterial;
    material.SetColor("_FogColor", _fogColor);
    material.SetFloat("_FogDensity", _fogDensity);
    material.SetFloat("_FogStart", _fogStart);
    material.SetFloat("_FogEnd", _fogEnd);
    material.SetFloat("_FogDeepStart", _fogDeepStart);
    material.SetFloat("_FogDeepEnd", _fogDeepEnd);
    material.SetVectorArray("_AreaBoxPositionArray", _areaBoxPositions);
    material.SetVectorArray("_AreaBoxSizeArray", _areaBoxSizes);
    material.SetVector("_NoiseScale", Vec4(_noiseScale, 0));
    material.SetVector("_WindDirection", Vec4(_windDirection, 0));
    material.SetMainTexture(_fogMap);
    // Keywords are set both on and off, since the material outlives a change of settings and would
    // otherwise keep a fog that has been switched off.
    material.SetKeyword(DEEP_KEY, _enableDeepFog);
    material.SetKeyword(FAR_KEY, _enableFarFog);
    material.SetKeyword(VOLUME_KEY, _enableVolumeFog);
    // Sampling costs even where there is nothing to sample.
    material.SetKeyword("FOG_MAP", _fogMap != nullptr);
}

// Also decides whether there is anything to draw: `Execute` returns early when all three kinds are
// off, before it looks for the material.
bool FogPass::NeedsDepthTexture() const {
    return _enableFarFog || _enableDeepFog || _enableVolumeFog;
}

void FogPass::Execute(engine::RenderContext& context) {
    if (!NeedsDepthTexture()) return;
    if (!m_BlitMaterial) {
        return engine::LogError(
            "Missing . FogPass render pass will not execute. Check for missing reference in the renderer resources.");
    }
    const engine::Camera& camera = context.GetCamera();
    m_BlitMaterial->SetVector("_CameraForward", Vec4(camera.GetTransform().Forward(), 0));
    m_BlitMaterial->SetFloat("_NearPlane", camera.nearClip);
    m_BlitMaterial->SetMatrix("_WorldToViewMatrix", camera.WorldToCamera());
    engine::PropertyBlock& globals = engine::GlobalProperties();
    // Matrices apply from right to left: the inverse projection takes a clip position to view
    // space, then `CameraToWorld` takes it to the world. Being global, this and the camera's
    // position stay set for later draws too.
    globals.SetMatrix("_ClipToWorldMatrix", camera.CameraToWorld() * glm::inverse(camera.Projection()));
    globals.SetVector("_CameraWorldPos", Vec4(camera.GetTransform().Position(), 0));
    m_BlitMaterial->SetMainTexture(_fogMap);
    engine::CommandList(m_ProfilerTag).DrawFullScreen(*m_BlitMaterial, engine::CommandList::AllPasses);
}

void DepthFogRenderFeature::Create() {
    // A repeated `Create` keeps the pass, and with it the material already made.
    if (!_fogPass) _fogPass.emplace();
}

void DepthFogRenderFeature::AddRenderPasses(engine::RenderContext& context) {
    if (!_fogPass) return;
    _fogPass->Setup(fogColor, fogDensity, fogStart, fogEnd, enableFarFog, enableDeepFog, enableVolumeFog, fogDeepStart,
                    fogDeepEnd, fogMap, areaBoxPositions, areaBoxSizes, noiseScale, windDirection);
    // The pass is enqueued even with every fog off, and `Execute` then does nothing.
    context.Enqueue(*_fogPass);
}

}  // namespace OVLibraryFog
