#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/render_feature.hpp"

namespace OVLibraryFog {

/// How thick the fog is and how it fades with depth.
struct FogSettings {
    static void Describe(engine::Fields<FogSettings>& fields);

    engine::Color fogColor;
    float fogDensity = 0.5f;
    /// Thickens between these distances from the camera.
    bool enableFarFog = true;
    float fogStart = 0;
    float fogEnd = 1;
    /// Lies full at the first height and has gone at the second.
    bool enableDeepFog = true;
    float fogDeepStart = 0;
    float fogDeepEnd = 1;
    /// Fills the boxes with these centres and sizes.
    bool enableVolumeFog = true;
    /// Its red makes the fog patchy. It lies on the world `noiseScale` times per unit and drifts with the wind.
    std::shared_ptr<engine::Texture> fogMap;
    std::vector<engine::Vec4> areaBoxPositions = std::vector<engine::Vec4>(8);
    std::vector<engine::Vec4> areaBoxSizes = std::vector<engine::Vec4>(8);
    engine::Vec3 noiseScale{1};
    engine::Vec3 windDirection{1};
};

/// Lays the fog over the finished picture, going by the depth of the opaque objects.
class FogPass final : public engine::RenderPass {
public:
    static constexpr const char* m_ProfilerTag = "FogPass";
    /// The shader keywords of the three kinds of fog.
    static constexpr engine::ShaderId DEEP_KEY = "_ENABLE_DEEP_FOG";
    static constexpr engine::ShaderId FAR_KEY = "_ENABLE_FAR_FOG";
    static constexpr engine::ShaderId VOLUME_KEY = "_ENABLE_VOLUME_FOG";

    FogPass() : RenderPass(engine::PassOrder::AfterTransparents) {}

    void Setup(const FogSettings& newSettings);
    void CreateMaterial();

    void Execute(engine::RenderContext& context) override;
    bool NeedsDepthTexture() const override;

private:
    FogSettings settings;
    std::shared_ptr<engine::Material> m_BlitMaterial;
};

/// Distance, height and volume fog. A change of its settings shows in the next frame.
class DepthFogRenderFeature final : public engine::RenderFeature, public FogSettings {
public:
    void Create() override;
    void AddRenderPasses(engine::RenderContext& context) override;

private:
    std::optional<FogPass> _fogPass;
};

}  // namespace OVLibraryFog
