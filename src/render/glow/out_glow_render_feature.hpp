#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/render_context.hpp"

namespace torvane {

/// How the glow around the chosen objects is drawn.
struct OutGlowSetting {
    static void Describe(engine::Fields<OutGlowSetting>& fields);

    /// Divides both sides of the silhouettes and the glow.
    int downSampler = 1;
    /// As a share of the picture's height.
    float width = 0.002f;
    float strength = 1;
};

/// The shader and the layers that the glow is drawn for.
struct RenderFeatureSetting {
    static void Describe(engine::Fields<RenderFeatureSetting>& fields);

    /// Its first pass blurs and its second lays the glow over the scene.
    std::shared_ptr<engine::Shader> shader;
    engine::LayerMask layer;
    engine::SortOrder sortOrder = engine::SortOrder::Opaque;
    int passOrder = 0;
    std::vector<std::string> passTags;
};

/// Draws the marked objects' silhouettes, and surrounds them with a blur of those of the frame before.
class OutGlowRenderPass final : public engine::RenderPass {
public:
    OutGlowRenderPass(const OutGlowSetting& glowSetting, const RenderFeatureSetting& setting);

    void SetRenderPass(const std::shared_ptr<engine::RenderTexture>& cameraColor) { curColorAttachment = cameraColor; }
    void Dispose();

    void Configure(engine::RenderContext& context, const engine::TextureDescription& cameraTarget) override;
    void Execute(engine::RenderContext& context) override;

private:
    OutGlowSetting glowSetting;
    RenderFeatureSetting setting;
    engine::Material material;
    std::vector<engine::ShaderId> tags;
    std::weak_ptr<engine::RenderTexture> curColorAttachment;
    /// The scene, the silhouettes and the glow.
    std::shared_ptr<engine::RenderTexture> target;
    std::shared_ptr<engine::RenderTexture> attachment;
    std::shared_ptr<engine::RenderTexture> outlineAttachment1;
};

/// A soft glow round the objects that an `OutGlowObject` has marked. Without a shader it does nothing.
class OutGlowRenderFeature final : public engine::RenderFeature {
public:
    static void Describe(engine::Fields<OutGlowRenderFeature>& fields);

    ~OutGlowRenderFeature() override;

    void Create() override;
    void AddRenderPasses(engine::RenderContext& context) override;
    void SetupRenderPasses(engine::RenderContext& context) override;

    OutGlowSetting GlowSetting;
    RenderFeatureSetting setting;

private:
    std::optional<OutGlowRenderPass> pass;
};

}  // namespace torvane
