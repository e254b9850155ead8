#pragma once

#include <array>
#include <memory>

#include "render/reflections/planar_reflections.hpp"

namespace torvane {

/// Marks the reflective surfaces in the stencil of the camera's depth texture.
class StencilRenderPass final : public engine::RenderPass {
public:
    explicit StencilRenderPass(const ScreenSpacePlanarReflections::ScreenSpacePlanarReflectionsSettings& settings)
        : RenderPass(engine::PassOrder::BeforeOpaques), settings(settings) {}

    /// Chooses its order for this camera; false when the camera has no depth texture.
    bool Setup(const engine::RenderContext& context);
    static bool CanCopyDepth(const engine::RenderContext& context);

    void Execute(engine::RenderContext& context) override;

private:
    const ScreenSpacePlanarReflections::ScreenSpacePlanarReflectionsSettings& settings;
};

/// Throws every visible pixel across the plane, and gathers what lands in "_ScreenSpacePlanarReflectionTexture".
class ReflectionsRenderPass final : public engine::RenderPass {
public:
    /// Finds its kernels in the settings' compute shader, and makes its material of their shader.
    explicit ReflectionsRenderPass(const ScreenSpacePlanarReflections::ScreenSpacePlanarReflectionsSettings& settings);

    void Configure(engine::RenderContext& context, const engine::TextureDescription& cameraTarget) override;
    void Execute(engine::RenderContext& context) override;
    /// Throws `std::invalid_argument` without a command list.
    void Cleanup(engine::RenderContext& context, engine::CommandList* cmd) override;

    /// Keeps the camera's targets of this frame. The camera's one target holds its depth as well as its colour, so it
    /// is kept as both.
    void SetTargets(const engine::RenderContext& context);

private:
    void FindKernels();
    void AdoptShaders();
    void Project(engine::RenderContext& context, engine::CommandList& commands);
    /// `pass` is the one without the stencil.
    void Cover(engine::RenderContext& context, engine::CommandList& commands,
               const std::shared_ptr<engine::Texture>& source, const engine::RenderTexture& destination, int pass);

    const ScreenSpacePlanarReflections::ScreenSpacePlanarReflectionsSettings& settings;
    /// Of the result and of the blur's source; sized to the camera every frame.
    engine::TextureDescription resultDescription{.size = engine::Vec2i(512)};
    /// Of the integer buffer that the kernels write.
    engine::TextureDescription bufferDescription{
        .size = engine::Vec2i(512), .format = engine::TextureFormat::Integer, .randomWrite = true};
    std::shared_ptr<engine::ComputeShader> m_ReflectionShaderCS;
    std::shared_ptr<engine::Shader> m_ReflectionShader;
    std::optional<int> m_ClearKernal;
    std::optional<int> m_RenderKernal;
    std::optional<int> m_RenderStretchKernal;
    std::optional<engine::Material> m_ReflectionMaterial;
    engine::PropertyBlock kernelProperties;
    engine::Vec2i m_Size{0};
    engine::Vec2i m_ThreadSize{0};
    /// In place of the integer texture on Metal, in tiles of four by four pixels. It only grows.
    std::shared_ptr<engine::ComputeBuffer> m_MetalBuffer;
    int m_BufferStride = 0;
    engine::Mat4 m_VP{1};
    engine::Mat4 m_InvVP{1};
    std::array<engine::Vec4, 3> m_ReflectionData{};
    std::shared_ptr<engine::RenderTexture> m_CameraColorTarget;
    std::shared_ptr<engine::RenderTexture> m_CameraDepthTarget;
};

/// Draws the reflective surfaces again, now that there is a reflection for them to show.
class DrawReflectiveLayerRenderPass final : public engine::RenderPass {
public:
    explicit DrawReflectiveLayerRenderPass(
        const ScreenSpacePlanarReflections::ScreenSpacePlanarReflectionsSettings& settings)
        : RenderPass(engine::PassOrder::AfterSkybox), settings(settings) {}

    void Execute(engine::RenderContext& context) override;

private:
    const ScreenSpacePlanarReflections::ScreenSpacePlanarReflectionsSettings& settings;
};

}  // namespace torvane
