#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/render_context.hpp"

namespace torvane {

/// Makes chosen objects look soft, by laying a tinted blur of the picture over them. It reads its settings when it is
/// created.
class ScreenSpaceSubsurfaceScattering final : public engine::RenderFeature {
public:
    static void Describe(engine::Fields<ScreenSpaceSubsurfaceScattering>& fields);

    /// The settings as the pass keeps them.
    struct PassParameters {
        engine::LayerMask layerMask;
        engine::Color sssColor{1, 0.2f, 0, 0};
        float scatteringStrength = 1;
        /// How much wider each iteration's blur is than the last.
        float blurRadius = 1;
        /// The blurred copy's sides are halved this many times.
        int downSample = 2;
        int iteration = 1;
    };

    void Create() override;
    void AddRenderPasses(engine::RenderContext& context) override;

    /// What the scattering pass draws and how strongly.
    engine::LayerMask layerMask;
    engine::Color sssColor{1, 0.2f, 0, 0};
    float scatteringStrength = 1;
    /// How much wider each iteration's blur is than the last.
    float blurRadius = 1;
    /// The blurred copy's sides are halved this many times.
    int downSample = 2;
    int iteration = 1;

private:
    class ScreenSpaceSubsurfaceScatteringPass final : public engine::RenderPass {
    public:
        explicit ScreenSpaceSubsurfaceScatteringPass(const PassParameters& paras)
            : RenderPass(engine::PassOrder::AfterTransparents), _parameters(paras) {}

        void Configure(engine::RenderContext& context, const engine::TextureDescription& cameraTarget) override;
        void Execute(engine::RenderContext& context) override;

    private:
        PassParameters _parameters;
        std::shared_ptr<engine::Material> purecolorMaterial;
        std::shared_ptr<engine::Material> _material;
        /// The camera target's, for the frame: the blur's textures are made to it.
        engine::TextureDescription _textureDescriptor;
    };

    std::optional<ScreenSpaceSubsurfaceScatteringPass> _screenSpaceSSSPass;
};

}  // namespace torvane
