#include "render/reflections/reflection_passes.hpp"

namespace torvane {
namespace {

using engine::ShaderId;
using engine::Vec4;

constexpr ShaderId ReflectionId = "_ScreenSpacePlanarReflectionTexture";
constexpr ShaderId BufferId = "_ScreenSpacePlanarReflectionBuffer";
constexpr ShaderId BufferRangeId = "_SSPRBufferRange";
constexpr ShaderId BufferStrideId = "_SSPRBufferStride";
constexpr ShaderId TempId = "_SSPRTempA";
constexpr ShaderId ResultId = "Result";

constexpr std::array StencilTags = {engine::PassTag::DepthOnly};
constexpr std::array SurfaceTags = {engine::PassTag::Forward, engine::PassTag::LegacyForward, engine::PassTag::Unlit};

constexpr int ResolvePass = 0;
constexpr int BlurPass = 1;
/// What to add to either for the one that tests the stencil.
constexpr int WithStencil = 2;
constexpr int GroupSide = 32;
constexpr int TileSide = 4;

bool IsMetal() {
    return engine::Device().Capabilities().type == engine::DeviceType::Metal;
}

engine::Vec2i CountOf(int side, engine::Vec2i size) {
    return (size + side - 1) / side;
}

}  // namespace

void ScreenSpacePlanarReflectionsSettings::Describe(engine::Fields<ScreenSpacePlanarReflectionsSettings>& fields) {
    using Self = ScreenSpacePlanarReflectionsSettings;
    fields.Add("reflectionCS", &Self::reflectionCS).Add("reflectionShader", &Self::reflectionShader);
    fields.Add("PlaneRotation", &Self::PlaneRotation).Add("PlaneLocation", &Self::PlaneLocation);
    fields.Add("ApplyEdgeStretch", &Self::ApplyEdgeStretch).Add("StretchThreshold", &Self::StretchThreshold);
    fields.Add("StretchIntensity", &Self::StretchIntensity).Add("ApplyBlur", &Self::ApplyBlur);
    fields.Add("RenderReflectiveLayer", &Self::RenderReflectiveLayer);
    fields.Add("ReflectiveSurfaceLayer", &Self::ReflectiveSurfaceLayer);
    fields.Add("StencilOptimization", &Self::StencilOptimization).Add("StencilValue", &Self::StencilValue);
}

engine::Vec3 ScreenSpacePlanarReflectionsSettings::PlaneNormal() const {
    const engine::Quat up = PlaneRotation * engine::Quat(0, engine::UpAxis) * glm::conjugate(PlaneRotation);
    return engine::Normalized({up.x, up.y, up.z});
}

bool StencilRenderPass::Setup(const engine::RenderContext& context) {
    const bool hasDepth = context.RequiresDepthTexture();
    if ((hasDepth && !CanCopyDepth(context)) || context.GetCamera().kind == engine::CameraKind::SceneView) {
        order = engine::PassOrder::AfterPrePasses;
        return true;
    }
    if (hasDepth) order = engine::PassOrder::BeforeSkybox;
    return hasDepth;
}

bool StencilRenderPass::CanCopyDepth(const engine::RenderContext& context) {
    const engine::GraphicsCapabilities& device = engine::Device().Capabilities();
    return context.TargetDescription().samples < 2 && (device.textureCopies || device.depthTextures);
}

void StencilRenderPass::Execute(engine::RenderContext& context) {
    engine::CommandList commands("ReflectionsFeature_Stencil");
    commands.SetRenderTarget(*context.Temporary(engine::CameraDepthTextureId));
    context.DrawRenderers({.tags = StencilTags,
                           .queues = engine::QueueRange::Opaque(),
                           .layers = settings.ReflectiveSurfaceLayer,
                           .state = {engine::DepthState{false, engine::Compare::Always}, settings.StencilValue}});
}

void ReflectionsRenderPass::Configure(engine::RenderContext& context, const engine::TextureDescription& cameraTarget) {
    size = cameraTarget.size;
    context.GetTemporary(ReflectionId, {.size = size});
    if (IsMetal()) {
        const engine::Vec2i tiles = CountOf(TileSide, size);
        bufferStride = TileSide * TileSide * tiles.x;
        if (!metalBuffer || metalBuffer->Count() < bufferStride * tiles.y) {
            metalBuffer = std::make_shared<engine::ComputeBuffer>(bufferStride * tiles.y);
        }
    } else {
        context.GetTemporary(BufferId, {.size = size, .format = engine::TextureFormat::Integer, .randomWrite = true});
    }
    if (settings.ApplyBlur) context.GetTemporary(TempId, {.size = size});
    threadSize = CountOf(GroupSide, size);
    AdoptShaders();
}

void ReflectionsRenderPass::AdoptShaders() {
    if (std::exchange(kernels, settings.reflectionCS) != settings.reflectionCS && kernels) {
        clearKernel = kernels->FindKernel("CSClear");
        renderKernel = kernels->FindKernel("CSMain");
        renderStretchKernel = kernels->FindKernel("CSMain_Stretch");
    }
    if (!settings.reflectionShader) {
        reflectionMaterial.reset();
    } else if (!reflectionMaterial || reflectionMaterial->GetShader() != settings.reflectionShader) {
        reflectionMaterial.emplace(settings.reflectionShader);
    }
}

void ReflectionsRenderPass::Execute(engine::RenderContext& context) {
    SetTargets(context);
    // Only the projecting kernel that the settings choose need be there.
    const bool projects = settings.ApplyEdgeStretch ? renderStretchKernel.has_value() : renderKernel.has_value();
    if (!kernels || !clearKernel || !projects || !reflectionMaterial) return;
    engine::CommandList commands("ReflectionsFeature_Render");
    Project(context, commands);

    // Surfaces take the range as the sign that there is a reflection.
    engine::GlobalProperties().SetVector(BufferRangeId, Vec4(size, 0, 0));
    if (IsMetal()) {
        engine::GlobalProperties().SetBuffer(BufferId, metalBuffer);
        engine::GlobalProperties().SetInt(BufferStrideId, bufferStride);
    }
    reflectionMaterial->SetInt("_StencilRef", settings.StencilValue);
    const engine::RenderTexture& reflection = *context.Temporary(ReflectionId);
    const engine::RenderTexture& resolved = settings.ApplyBlur ? *context.Temporary(TempId) : reflection;
    Cover(context, commands, *cameraTarget, resolved, ResolvePass);
    if (settings.ApplyBlur) Cover(context, commands, resolved, reflection, BlurPass);
}

void ReflectionsRenderPass::Project(engine::RenderContext& context, engine::CommandList& commands) {
    const engine::Camera& camera = context.GetCamera();
    const engine::Vec3 normal = settings.PlaneNormal();
    const engine::Vec2 pixel = 1.0f / engine::Vec2(size);
    const std::array reflectionData = {
        Vec4(normal, -glm::dot(normal, settings.PlaneLocation)),
        Vec4(pixel, pixel / 2.0f),
        Vec4(camera.GetTransform().Forward().z, settings.StretchThreshold, settings.StretchIntensity, 0),
    };
    const engine::Mat4 viewProjection = camera.Projection() * camera.WorldToCamera();
    kernelProperties.SetVector("ResultSize", Vec4(size, 0, 0));
    kernelProperties.SetMatrix("ViewProjection", viewProjection);
    kernelProperties.SetMatrix("InverseViewProjection", glm::inverse(viewProjection));
    kernelProperties.SetVectorArray("ReflectionData", reflectionData);
    if (IsMetal()) {
        kernelProperties.SetBuffer(ResultId, metalBuffer);
        kernelProperties.SetInt(BufferStrideId, bufferStride);
    } else {
        kernelProperties.SetTexture(ResultId, context.Temporary(BufferId));
    }
    commands.Dispatch(*kernels, *clearKernel, kernelProperties, threadSize);
    commands.Dispatch(*kernels, settings.ApplyEdgeStretch ? *renderStretchKernel : *renderKernel, kernelProperties,
                      threadSize);
    commands.WaitForKernels();
    kernelProperties.Remove(ResultId);
}

void ReflectionsRenderPass::Cover(engine::RenderContext& context, engine::CommandList& commands,
                                  const engine::Texture& source, const engine::RenderTexture& destination,
                                  int pass) const {
    const bool masked = settings.EnqueuedStencilPass;
    commands.SetRenderTarget({&destination, masked ? context.Temporary(engine::CameraDepthTextureId).get() : nullptr});
    commands.ClearColor(engine::Colors::Black);
    commands.DrawFullScreen(*reflectionMaterial, masked ? pass + WithStencil : pass, &source);
}

void ReflectionsRenderPass::Cleanup(engine::RenderContext& context, engine::CommandList* cmd) {
    if (!cmd) throw std::invalid_argument("cmd is null");
    for (const ShaderId id : {ReflectionId, BufferId, TempId}) context.ReleaseTemporary(id);
    engine::GlobalProperties().Remove(BufferRangeId);
    cameraTarget = nullptr;
}

void DrawReflectiveLayerRenderPass::Execute(engine::RenderContext& context) {
    const engine::CommandList commands("ReflectionsFeature_DrawPass");
    context.DrawRenderers(
        {.tags = SurfaceTags, .queues = engine::QueueRange::Opaque(), .layers = settings.ReflectiveSurfaceLayer});
}

}  // namespace torvane
