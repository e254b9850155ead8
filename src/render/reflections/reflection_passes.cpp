/*
 * Mirrors the camera's picture in a plane and leaves the result in a global texture. Configure
 * sizes the textures and takes up changed shaders; Execute clears and fills an integer buffer with
 * compute kernels, resolves it through a material and may blur it; Cleanup gives the temporaries
 * back. An optional earlier pass marks the reflective surfaces in the stencil so that the resolve
 * and blur can be confined to them, and an optional later one draws those surfaces again.
 */
#include "render/reflections/reflection_passes.hpp"

#include "render/common/scoped_global_texture.hpp"

namespace torvane {
namespace {

using engine::ShaderId;
using engine::Vec4;

constexpr ShaderId m_ScreenSpacePlanarReflection = "_ScreenSpacePlanarReflectionTexture";
constexpr ShaderId m_ScreenSpacePlanarReflectionBuffer = "_ScreenSpacePlanarReflectionBuffer";
constexpr ShaderId BufferRangeId = "_SSPRBufferRange";
constexpr ShaderId BufferStrideId = "_SSPRBufferStride";
constexpr ShaderId m_Temp = "_SSPRTempA";
constexpr ShaderId m_DepthTexture = engine::CameraDepthTextureId;
constexpr ShaderId ResultId = "Result";
/// What the resolve and the blur read, as a global texture.
constexpr ShaderId MainTexId = "_MainTex";

constexpr std::array StencilTags = {engine::PassTag::DepthOnly};
constexpr std::array SurfaceTags = {engine::PassTag::Forward, engine::PassTag::LegacyForward, engine::PassTag::Unlit};

// Indices of the material's passes. With the stencil, the resolve becomes pass 2 and the blur pass
// 3.
constexpr int ResolvePass = 0;
constexpr int BlurPass = 1;
/// What to add to either for the one that tests the stencil.
constexpr int WithStencil = 2;
constexpr int GroupSide = 32;
constexpr int TileSide = 4;

bool IsMetal() {
    return engine::Device().Capabilities().type == engine::DeviceType::Metal;
}

// Rounds up so that a partly filled tile at the edge is still counted. For 1920 by 1080 and a side
// of 32 it gives 60 by 34; plain division would give 33 rows and leave the last 24 pixel rows out.
engine::Vec2i CountOf(int side, engine::Vec2i size) {
    return (size + side - 1) / side;
}

}  // namespace

using Settings = ScreenSpacePlanarReflections::ScreenSpacePlanarReflectionsSettings;

// EnqueuedStencilPass is left out because it is worked out anew for a camera, not configured.
void Settings::Describe(engine::Fields<Settings>& fields) {
    using Self = Settings;
    fields.Add("reflectionCS", &Self::reflectionCS).Add("reflectionShader", &Self::reflectionShader);
    fields.Add("PlaneRotation", &Self::PlaneRotation).Add("PlaneLocation", &Self::PlaneLocation);
    fields.Add("ApplyEdgeStretch", &Self::ApplyEdgeStretch).Add("StretchThreshold", &Self::StretchThreshold);
    fields.Add("StretchIntensity", &Self::StretchIntensity).Add("ApplyBlur", &Self::ApplyBlur);
    fields.Add("RenderReflectiveLayer", &Self::RenderReflectiveLayer);
    fields.Add("ReflectiveSurfaceLayer", &Self::ReflectiveSurfaceLayer);
    fields.Add("StencilOptimization", &Self::StencilOptimization).Add("StencilValue", &Self::StencilValue);
}

engine::Vec3 Settings::PlaneNormal() const {
    // The up axis goes in as a quaternion with no scalar part and is turned by q * up *
    // conjugate(q). A rotation that is not of unit length only scales the result, which
    // normalizing takes out again.
    const engine::Quat up = PlaneRotation * engine::Quat(0, engine::UpAxis) * glm::conjugate(PlaneRotation);
    return engine::Normalized({up.x, up.y, up.z});
}

bool StencilRenderPass::Setup(const engine::RenderContext& context) {
    const bool hasDepth = context.RequiresDepthTexture();
    // Where depth cannot be copied, or in a scene view, the marks are drawn right after the
    // pre-passes; otherwise they wait until just before the skybox. Either way they precede the
    // reflections pass, which runs after the skybox and tests them.
    if ((hasDepth && !CanCopyDepth(context)) || context.GetCamera().kind == engine::CameraKind::SceneView) {
        order = engine::PassOrder::AfterPrePasses;
        return true;
    }
    if (hasDepth) order = engine::PassOrder::BeforeSkybox;
    return hasDepth;
}

bool StencilRenderPass::CanCopyDepth(const engine::RenderContext& context) {
    const engine::GraphicsCapabilities& device = engine::Device().Capabilities();
    // Either capability is enough, but a target with two or more samples fails whatever the device
    // offers.
    return context.TargetDescription().samples < 2 && (device.textureCopies || device.depthTextures);
}

void StencilRenderPass::Execute(engine::RenderContext& context) {
    engine::CommandList commands("ReflectionsFeature_Stencil");
    // The marks go into the camera's depth texture, not its target, because Cover attaches that
    // same texture to test them.
    commands.SetRenderTarget(*context.Temporary(m_DepthTexture));
    // The depth comparison always passes, so a reflective surface is marked even where something
    // nearer hides it.
    context.DrawRenderers({.tags = StencilTags,
                           .queues = engine::QueueRange::Opaque(),
                           .layers = settings.ReflectiveSurfaceLayer,
                           .state = {engine::DepthState{false, engine::Compare::Always}, settings.StencilValue}});
}

ReflectionsRenderPass::ReflectionsRenderPass(const Settings& settings)
    : RenderPass(engine::PassOrder::AfterSkybox),
      settings(settings),
      m_ReflectionShaderCS(settings.reflectionCS),
      m_ReflectionShader(settings.reflectionShader) {
    // A missing shader leaves its kernels or material empty, and Execute then draws nothing until
    // Configure finds one in the settings.
    if (m_ReflectionShaderCS) FindKernels();
    if (m_ReflectionShader) m_ReflectionMaterial.emplace(m_ReflectionShader);
}

void ReflectionsRenderPass::FindKernels() {
    m_ClearKernal = m_ReflectionShaderCS->FindKernel("CSClear");
    m_RenderKernal = m_ReflectionShaderCS->FindKernel("CSMain");
    m_RenderStretchKernal = m_ReflectionShaderCS->FindKernel("CSMain_Stretch");
}

void ReflectionsRenderPass::Configure(engine::RenderContext& context, const engine::TextureDescription& cameraTarget) {
    m_Size = resultDescription.size = bufferDescription.size = cameraTarget.size;
    context.GetTemporary(m_ScreenSpacePlanarReflection, resultDescription);
    if (IsMetal()) {
        const engine::Vec2i tiles = CountOf(TileSide, m_Size);
        // The stride is the number of elements in one row of tiles. At 1920 by 1080 there are 480
        // by 270 tiles, so the stride is 480 * 16 = 7680 and the buffer needs 7680 * 270 = 2073600
        // elements.
        m_BufferStride = TileSide * TileSide * tiles.x;
        // A smaller camera reuses the larger buffer. The stride is still worked out for the
        // current width, so rows are addressed correctly in it.
        if (!m_MetalBuffer || m_MetalBuffer->Count() < m_BufferStride * tiles.y) {
            m_MetalBuffer = std::make_shared<engine::ComputeBuffer>(m_BufferStride * tiles.y);
        }
    } else {
        context.GetTemporary(m_ScreenSpacePlanarReflectionBuffer, bufferDescription);
    }
    // Execute and Cleanup test ApplyBlur again, so it must not change between this call and the
    // camera's cleanup.
    if (settings.ApplyBlur) context.GetTemporary(m_Temp, resultDescription);
    m_ThreadSize = CountOf(GroupSide, m_Size);
    AdoptShaders();
}

// std::exchange stores the settings' shader and returns the one held before, so each test passes
// only when the setting has changed. A change to null is stored as well, but the old kernels or
// material stay; Execute stops at the null shader before using them.
void ReflectionsRenderPass::AdoptShaders() {
    // Another compute shader may lack a kernel that the last one had, so its own are looked for.
    if (std::exchange(m_ReflectionShaderCS, settings.reflectionCS) != settings.reflectionCS && m_ReflectionShaderCS) {
        FindKernels();
    }
    if (std::exchange(m_ReflectionShader, settings.reflectionShader) != settings.reflectionShader &&
        m_ReflectionShader) {
        m_ReflectionMaterial.emplace(m_ReflectionShader);
    }
}

void ReflectionsRenderPass::SetTargets(const engine::RenderContext& context) {
    m_CameraColorTarget = context.CameraTarget();
    m_CameraDepthTarget = context.CameraTarget();
}

void ReflectionsRenderPass::Execute(engine::RenderContext& context) {
    SetTargets(context);
    // Returning here or at the kernel test below leaves the buffer range unset. Cleanup removes it
    // after a camera, so surfaces do not mistake an earlier reflection for a current one.
    if (!m_ReflectionShaderCS || !m_ReflectionShader) return;
    // Only the projecting kernel that the settings choose need be there.
    const bool projects = settings.ApplyEdgeStretch ? m_RenderStretchKernal.has_value() : m_RenderKernal.has_value();
    if (!m_ClearKernal || !projects) return;
    if (!m_ReflectionMaterial || m_ReflectionMaterial->GetShader() != m_ReflectionShader) {
        m_ReflectionMaterial.emplace(m_ReflectionShader);
    }
    engine::CommandList commands("ReflectionsFeature_Render");
    Project(context, commands);

    // Surfaces take the range as the sign that there is a reflection.
    engine::GlobalProperties().SetVector(BufferRangeId, Vec4(m_Size, 0, 0));
    // The resolve finds the kernels' output under one name, whether buffer or texture. A plain
    // buffer knows nothing of rows, so it needs the stride beside it.
    if (IsMetal()) {
        engine::GlobalProperties().SetBuffer(m_ScreenSpacePlanarReflectionBuffer, m_MetalBuffer);
        engine::GlobalProperties().SetInt(BufferStrideId, m_BufferStride);
    } else {
        engine::GlobalProperties().SetTexture(m_ScreenSpacePlanarReflectionBuffer,
                                              context.Temporary(m_ScreenSpacePlanarReflectionBuffer));
    }
    // With the blur, the resolve draws into the spare texture and the blur brings it back, since a
    // texture should not be read while it is drawn to. Without it, the resolve draws straight into
    // the result, so the same texture is published in both cases.
    const std::shared_ptr<engine::RenderTexture>& reflection = context.Temporary(m_ScreenSpacePlanarReflection);
    const std::shared_ptr<engine::RenderTexture>& resolved =
        settings.ApplyBlur ? context.Temporary(m_Temp) : reflection;
    Cover(context, commands, m_CameraColorTarget, *resolved, ResolvePass);
    if (settings.ApplyBlur) Cover(context, commands, resolved, *reflection, BlurPass);
    // Releasing the temporaries at cleanup takes these globals away again.
    engine::GlobalProperties().SetTexture(m_ScreenSpacePlanarReflection, reflection);
    // Cover leaves one of the reflection textures as the target, so the camera's own is put back
    // for later passes.
    commands.SetRenderTarget({m_CameraColorTarget.get(), m_CameraDepthTarget.get()});
}

void ReflectionsRenderPass::Project(engine::RenderContext& context, engine::CommandList& commands) {
    const engine::Camera& camera = context.GetCamera();
    const engine::Vec3 normal = settings.PlaneNormal();
    const engine::Vec2 pixel = 1.0f / engine::Vec2(m_Size);
    // The plane is stored as its normal and the negated distance from the origin. A normal of (0,
    // 1, 0) at a height of 2 gives (0, 1, 0, -2), which yields zero for points on the plane. The
    // second vector holds the size of a pixel and half of it: 0.002, 0.004, 0.001 and 0.002 for a
    // picture of 500 by 250.
    m_ReflectionData = {
        Vec4(normal, -glm::dot(normal, settings.PlaneLocation)),
        Vec4(pixel, pixel / 2.0f),
        Vec4(camera.GetTransform().Forward().z, settings.StretchThreshold, settings.StretchIntensity, 0),
    };
    // The engine draws into a texture as it draws on the screen, so the camera's projection serves for both.
    m_VP = camera.Projection() * camera.WorldToCamera();
    m_InvVP = glm::inverse(m_VP);
    kernelProperties.SetVector("ResultSize", Vec4(m_Size, 0, 0));
    kernelProperties.SetMatrix("ViewProjection", m_VP);
    kernelProperties.SetMatrix("InverseViewProjection", m_InvVP);
    kernelProperties.SetVectorArray("ReflectionData", m_ReflectionData);
    kernelProperties.SetTexture(m_DepthTexture, context.Temporary(m_DepthTexture));
    if (IsMetal()) {
        kernelProperties.SetBuffer(ResultId, m_MetalBuffer);
        kernelProperties.SetInt(BufferStrideId, m_BufferStride);
    } else {
        kernelProperties.SetTexture(ResultId, context.Temporary(m_ScreenSpacePlanarReflectionBuffer));
    }
    // Clearing comes first because a pooled texture or the kept Metal buffer may still hold an
    // earlier picture. Both dispatches share the same properties and group counts, so they cover
    // the same area.
    commands.Dispatch(*m_ReflectionShaderCS, *m_ClearKernal, kernelProperties, m_ThreadSize);
    commands.Dispatch(*m_ReflectionShaderCS, settings.ApplyEdgeStretch ? *m_RenderStretchKernal : *m_RenderKernal,
                      kernelProperties, m_ThreadSize);
    // The full-screen draws read what the kernels write, so they must not begin before the kernels
    // are done.
    commands.WaitForKernels();
    // The kernels hold no pooled texture beyond their frame.
    kernelProperties.Remove(ResultId);
    kernelProperties.Remove(m_DepthTexture);
}

void ReflectionsRenderPass::Cover(engine::RenderContext& context, engine::CommandList& commands,
                                  const std::shared_ptr<engine::Texture>& source,
                                  const engine::RenderTexture& destination, int pass) {
    const bool masked = settings.EnqueuedStencilPass;
    if (masked) m_ReflectionMaterial->SetInt("_StencilRef", settings.StencilValue);
    // The stencil test needs the depth texture that holds the marks; an unmasked draw attaches no
    // depth at all.
    commands.SetRenderTarget({&destination, masked ? context.Temporary(m_DepthTexture).get() : nullptr});
    // Pixels that the stencil rejects keep this black.
    commands.ClearColor(engine::Colors::Black);
    // The named variable keeps the source bound until after the draw; an unnamed temporary would
    // end on this line.
    const ScopedGlobalTexture picture(MainTexId, source);
    commands.DrawFullScreen(*m_ReflectionMaterial, masked ? pass + WithStencil : pass);
}

void ReflectionsRenderPass::Cleanup(engine::RenderContext& context, engine::CommandList* cmd) {
    // Tested before anything is released, so a throw leaves the temporaries and the globals as
    // they were.
    if (!cmd) throw std::invalid_argument("cmd is null");
    context.ReleaseTemporary(m_ScreenSpacePlanarReflection);
    context.ReleaseTemporary(m_ScreenSpacePlanarReflectionBuffer);
    if (settings.ApplyBlur) context.ReleaseTemporary(m_Temp);
    engine::GlobalProperties().Remove(BufferRangeId);
    // Dropping these references keeps the pass from holding the camera's target alive between
    // frames.
    m_CameraColorTarget = nullptr;
    m_CameraDepthTarget = nullptr;
}

// This pass has the same order as the reflections pass, so its place behind it rests on
// AddRenderPasses enqueuing it later.
void DrawReflectiveLayerRenderPass::Execute(engine::RenderContext& context) {
    const engine::CommandList commands("ReflectionsFeature_DrawPass");
    context.DrawRenderers(
        {.tags = SurfaceTags, .queues = engine::QueueRange::Opaque(), .layers = settings.ReflectiveSurfaceLayer});
}

}  // namespace torvane
