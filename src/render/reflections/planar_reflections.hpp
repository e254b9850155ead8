#pragma once

#include <memory>

#include "engine/graphics/render_context.hpp"

namespace torvane {

class StencilRenderPass;
class ReflectionsRenderPass;
class DrawReflectiveLayerRenderPass;

/// What a flat mirror would show of the picture so far, for the shaders of reflective surfaces.
class ScreenSpacePlanarReflections final : public engine::RenderFeature {
public:
    /// Shared by the feature, which owns it, and its passes.
    struct ScreenSpacePlanarReflectionsSettings {
        static void Describe(engine::Fields<ScreenSpacePlanarReflectionsSettings>& fields);

        bool NeedsStencilPass() const { return StencilOptimization && !ReflectiveSurfaceLayer.IsEmpty(); }
        bool NeedsRenderReflective() const { return RenderReflectiveLayer && !ReflectiveSurfaceLayer.IsEmpty(); }
        /// Zero for the default rotation, which is all zeros; then nothing is reflected.
        engine::Vec3 PlaneNormal() const;

        std::shared_ptr<engine::ComputeShader> reflectionCS;
        std::shared_ptr<engine::Shader> reflectionShader;
        engine::Quat PlaneRotation{0, 0, 0, 0};
        engine::Vec3 PlaneLocation{0};
        bool ApplyEdgeStretch = true;
        float StretchThreshold = 0.95f;
        float StretchIntensity = 1;
        bool ApplyBlur = true;
        bool RenderReflectiveLayer = true;
        engine::LayerMask ReflectiveSurfaceLayer;
        bool StencilOptimization = true;
        int StencilValue = 255;
        /// For the camera that is being drawn.
        bool EnqueuedStencilPass = false;
    };

    static void Describe(engine::Fields<ScreenSpacePlanarReflections>& fields) {
        fields.Add("settings", &ScreenSpacePlanarReflections::settings);
    }

    /// It takes compute shaders and the camera's depth texture, and is off on OpenGL ES.
    static bool CanSupportSSPR(const engine::RenderContext& context);

    ScreenSpacePlanarReflections();
    ~ScreenSpacePlanarReflections() override;

    void Create() override;
    void AddRenderPasses(engine::RenderContext& context) override;

    ScreenSpacePlanarReflectionsSettings settings;

private:
    std::unique_ptr<StencilRenderPass> m_StencilPass;
    std::unique_ptr<ReflectionsRenderPass> m_ReflectionsPass;
    std::unique_ptr<DrawReflectiveLayerRenderPass> m_DrawReflectivePass;
};

}  // namespace torvane
