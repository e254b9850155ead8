#include "render/fog/depth_fog.hpp"

#include "engine/core/log.hpp"
#include "engine/graphics/render_context.hpp"
#include "engine/resources/asset_type.hpp"

namespace OVLibraryFog {
namespace {
const engine::RegisterAssets<DepthFogRenderFeature> registration;
}

using engine::Vec4;

void FogSettings::Describe(engine::Fields<FogSettings>& fields) {
    using Self = FogSettings;
    fields.Add("fogColor", &Self::fogColor).Add("fogDensity", &Self::fogDensity);
    fields.Add("enableFarFog", &Self::enableFarFog).Add("fogStart", &Self::fogStart).Add("fogEnd", &Self::fogEnd);
    fields.Add("enableDeepFog", &Self::enableDeepFog).Add("fogDeepStart", &Self::fogDeepStart);
    fields.Add("fogDeepEnd", &Self::fogDeepEnd).Add("enableVolumeFog", &Self::enableVolumeFog);
    fields.Add("fogMap", &Self::fogMap).Add("areaBoxPositions", &Self::areaBoxPositions);
    fields.Add("areaBoxSizes", &Self::areaBoxSizes).Add("noiseScale", &Self::noiseScale);
    fields.Add("windDirection", &Self::windDirection);
}

void FogPass::Setup(const FogSettings& newSettings) {
    settings = newSettings;
    CreateMaterial();
}

void FogPass::CreateMaterial() {
    if (!m_BlitMaterial) m_BlitMaterial = engine::Material::Create("Hidden/ORVIK/RP/Fog");
    if (!m_BlitMaterial) return;
    engine::Material& material = *m_BlitMaterial;
    material.SetColor("_FogColor", settings.fogColor);
    material.SetFloat("_FogDensity", settings.fogDensity);
    material.SetFloat("_FogStart", settings.fogStart);
    material.SetFloat("_FogEnd", settings.fogEnd);
    material.SetFloat("_FogDeepStart", settings.fogDeepStart);
    material.SetFloat("_FogDeepEnd", settings.fogDeepEnd);
    material.SetVectorArray("_AreaBoxPositionArray", settings.areaBoxPositions);
    material.SetVectorArray("_AreaBoxSizeArray", settings.areaBoxSizes);
    material.SetVector("_NoiseScale", Vec4(settings.noiseScale, 0));
    material.SetVector("_WindDirection", Vec4(settings.windDirection, 0));
    material.SetMainTexture(settings.fogMap);
    material.SetKeyword(DEEP_KEY, settings.enableDeepFog);
    material.SetKeyword(FAR_KEY, settings.enableFarFog);
    material.SetKeyword(VOLUME_KEY, settings.enableVolumeFog);
    // Sampling costs even where there is nothing to sample.
    material.SetKeyword("FOG_MAP", settings.fogMap != nullptr);
}

bool FogPass::NeedsDepthTexture() const {
    return settings.enableFarFog || settings.enableDeepFog || settings.enableVolumeFog;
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
    globals.SetMatrix("_ClipToWorldMatrix", camera.CameraToWorld() * glm::inverse(camera.Projection()));
    globals.SetVector("_CameraWorldPos", Vec4(camera.GetTransform().Position(), 0));
    engine::CommandList(m_ProfilerTag).DrawFullScreen(*m_BlitMaterial, engine::CommandList::AllPasses);
}

void DepthFogRenderFeature::Create() {
    if (!_fogPass) _fogPass.emplace();
}

void DepthFogRenderFeature::AddRenderPasses(engine::RenderContext& context) {
    if (!_fogPass) return;
    _fogPass->Setup(*this);
    context.Enqueue(*_fogPass);
}

}  // namespace OVLibraryFog
