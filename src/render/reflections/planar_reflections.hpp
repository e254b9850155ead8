#pragma once

#include "render/reflections/reflection_passes.hpp"

namespace torvane {

/// What a flat mirror would show of the picture so far, for the shaders of reflective surfaces.
class ScreenSpacePlanarReflections final : public engine::RenderFeature {
public:
    static void Describe(engine::Fields<ScreenSpacePlanarReflections>& fields) {
        fields.Add("settings", &ScreenSpacePlanarReflections::settings);
    }

    /// It takes compute shaders and the camera's depth texture, and is off on OpenGL ES.
    static bool CanSupportSSPR(const engine::RenderContext& context);

    void Create() override;
    void AddRenderPasses(engine::RenderContext& context) override;

    ScreenSpacePlanarReflectionsSettings settings;

private:
    std::optional<StencilRenderPass> m_StencilPass;
    std::optional<ReflectionsRenderPass> m_ReflectionsPass;
    std::optional<DrawReflectiveLayerRenderPass> m_DrawReflectivePass;
};

}  // namespace torvane
