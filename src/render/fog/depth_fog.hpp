#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/render_feature.hpp"

namespace OVLibraryFog {

/// Lays the fog over the finished picture, going by the depth of the opaque objects.
class FogPass final : public engine::RenderPass {
public:
    static constexpr const char* m_ProfilerTag = "FogPass";
    /// The shader keywords of the three kinds of fog.
    static constexpr engine::ShaderId DEEP_KEY = "_ENABLE_DEEP_FOG";
    static constexpr engine::ShaderId FAR_KEY = "_ENABLE_FAR_FOG";
    static constexpr engine::ShaderId VOLUME_KEY = "_ENABLE_VOLUME_FOG";

    FogPass() : RenderPass(engine::PassOrder::AfterTransparents) {}

    void Setup(engine::Color fogColor, float fogDensity, float fogStart, float fogEnd, bool enableFarFog,
               bool enableDeepFog, bool enableVolumeFog, float fogDeepStart, float fogDeepEnd,
               std::shared_ptr<engine::Texture> fogMap, std::span<const engine::Vec4> areaBoxPositions,
               std::span<const engine::Vec4> areaBoxSizes, engine::Vec3 noiseScale, engine::Vec3 windDirection);
    void CreateMaterial();

    void Execute(engine::RenderContext& context) override;
    bool NeedsDepthTexture() const override;

private:
    engine::Color _fogColor;
    float _fogDensity = 0.5f;
    float _fogStart = 0;
    float _fogEnd = 1;
    float _fogDeepStart = 0;
    float _fogDeepEnd = 1;
    bool _enableFarFog = true;
    bool _enableDeepFog = true;
    bool _enableVolumeFog = true;
    std::shared_ptr<engine::Texture> _fogMap;
    std::vector<engine::Vec4> _areaBoxPositions;
    std::vector<engine::Vec4> _areaBoxSizes;
    engine::Vec3 _noiseScale{1};
    engine::Vec3 _windDirection{1};
    std::shared_ptr<engine::Material> m_BlitMaterial;
};

/// Distance, height and volume fog. A change of its settings shows in the next frame.
class DepthFogRenderFeature final : public engine::RenderFeature {
public:
    static void Describe(engine::Fields<DepthFogRenderFeature>& fields);

    void Create() override;
    void AddRenderPasses(engine::RenderContext& context) override;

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

private:
    std::optional<FogPass> _fogPass;
};

}  // namespace OVLibraryFog
