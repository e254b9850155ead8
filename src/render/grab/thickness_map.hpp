#pragma once

#include <optional>

#include "engine/graphics/render_feature.hpp"

namespace ORP {

/// Draws the far and the near sides of the objects that have passes for it into "_ThicknessMap".
class ThicknessMapPass final : public engine::RenderPass {
public:
    explicit ThicknessMapPass(float ratio) : RenderPass(engine::PassOrder::BeforeOpaques), ThickMapRatio(ratio) {}

    void Configure(engine::RenderContext& context, const engine::TextureDescription& cameraTarget) override;
    void Execute(engine::RenderContext& context) override;

private:
    float ThickMapRatio;
};

/// Tells shaders how thick a thing is along the view.
class ThicknessMapRenderFeature final : public engine::RenderFeature {
public:
    static void Describe(engine::Fields<ThicknessMapRenderFeature>& fields) {
        fields.Add("thicknessMapRatio", &ThicknessMapRenderFeature::thicknessMapRatio);
    }

    void Create() override { _thicknessMapPass.emplace(thicknessMapRatio); }
    void AddRenderPasses(engine::RenderContext& context) override;

private:
    float thicknessMapRatio = 1;
    std::optional<ThicknessMapPass> _thicknessMapPass;
};

}  // namespace ORP
