#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/render_context.hpp"

namespace torvane {

/// Lets light spread under the surface of chosen objects, each colour by its own amount, with a filter that runs
/// across the picture and then up it. It reads its settings when it is created.
class SeparableSubsurfaceScattering final : public engine::RenderFeature {
public:
    static void Describe(engine::Fields<SeparableSubsurfaceScattering>& fields);

    /// The settings as the pass keeps them.
    struct PassParameters {
        engine::LayerMask layerMask;
        float scaler = 0.1f;
        int nSamples = 25;
        engine::Color falloff = engine::Colors::Clear;
        engine::Color strength = engine::Colors::Clear;
    };

    void Create() override;
    void AddRenderPasses(engine::RenderContext& context) override;

    /// What the blur pass draws and how wide.
    engine::LayerMask layerMask;
    int nSamples = 25;
    /// The filter's width.
    float scaler = 0.1f;
    /// Of these two only the proportions of red, green and blue count.
    engine::Color strength = engine::Colors::Clear;
    engine::Color falloff = engine::Colors::Clear;

private:
    class SeparableSubsurfaceScatteringPass final : public engine::RenderPass {
    public:
        explicit SeparableSubsurfaceScatteringPass(const PassParameters& paras)
            : RenderPass(engine::PassOrder::AfterTransparents), _parameters(paras) {}

        void Configure(engine::RenderContext& context, const engine::TextureDescription& cameraTarget) override;
        void Execute(engine::RenderContext& context) override;

    private:
        static constexpr const char* m_ProfilerTag = "Separable Subsurface Scatter";
        /// The picture filtered across, and the filter's width, weights and their count.
        static constexpr engine::ShaderId SceneID = "_SceneID";
        static constexpr engine::ShaderId SSSScaler = "_SSSScaler";
        static constexpr engine::ShaderId SSSKernel = "_Kernel";
        static constexpr engine::ShaderId SSSSamples = "_Samples";
        /// The global texture that each blit filters.
        static constexpr engine::ShaderId MainTexID = "_MainTex";

        static void BlitStencil(engine::CommandList& buffer, const std::shared_ptr<engine::Texture>& colorSrc,
                                const engine::RenderTexture& colorBuffer,
                                const engine::RenderTexture* depthStencilBuffer, const engine::Material& material,
                                int pass);
        static void BlitSRT(engine::CommandList& buffer, const std::shared_ptr<engine::Texture>& source,
                            const engine::RenderTexture& destination, const engine::Material& material, int pass);
        /// Nothing: a command list runs each command as it is given.
        static void ExecuteBuffer(engine::CommandList& cmd, engine::RenderContext& context);

        PassParameters _parameters;
        std::shared_ptr<engine::Material> scatterMat;
        /// The camera target's, for the frame.
        engine::TextureDescription _textureDescriptor;
    };

    std::optional<SeparableSubsurfaceScatteringPass> _screenSpaceSSSSPass;
};

}  // namespace torvane
