#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/command_list.hpp"

namespace engine {

class RenderContext;

/// Places on the scale that passes are sorted by. The camera's own passes lie between them.
namespace PassOrder {
inline constexpr int BeforeRendering = 0;
inline constexpr int AfterPrePasses = 200;
inline constexpr int BeforeOpaques = 250;
inline constexpr int AfterOpaques = 300;
inline constexpr int BeforeSkybox = 350;
inline constexpr int AfterSkybox = 400;
inline constexpr int AfterTransparents = 500;
inline constexpr int AfterRendering = 1000;
}  // namespace PassOrder

/// One step of a camera's picture. Its feature owns it. For each camera, every pass is configured, then every pass
/// executed, then every pass cleaned up: by ascending order, and as they were added where that is equal.
class RenderPass {
public:
    explicit RenderPass(int order) : order(order) {}
    virtual ~RenderPass() = default;

    /// Takes its textures, given the description of the camera's target.
    virtual void Configure(RenderContext& /*context*/, const TextureDescription& /*cameraTarget*/) {}
    /// Starts with the camera's colour and depth as the target.
    virtual void Execute(RenderContext& context) = 0;
    virtual void Cleanup(RenderContext& /*context*/, CommandList* /*cmd*/) {}

    /// Whether it reads "_CameraDepthTexture" even on a camera whose renderer doesn't ask for one.
    virtual bool NeedsDepthTexture() const { return false; }

    int order;
};

/// Something that a renderer asset adds to its cameras' pictures. Register a subclass as an asset.
class RenderFeature : public Asset {
public:
    /// Builds its passes from its settings. Runs when it is added to a renderer, and must not need the device.
    virtual void Create() = 0;
    /// For each camera, before the camera has its targets.
    virtual void AddRenderPasses(RenderContext& context) = 0;
    /// For each camera, once it has them.
    virtual void SetupRenderPasses(RenderContext& /*context*/) {}
};

/// How the cameras that name it draw. It owns its features.
class RendererAsset final : public Asset {
public:
    /// The fields below, and `features`: a list of maps, each with the `type` of a feature and its settings.
    void Read(const Value& authored);
    static void Describe(Fields<RendererAsset>& fields);

    void Add(std::shared_ptr<RenderFeature> feature);
    std::span<const std::shared_ptr<RenderFeature>> Features() const { return features; }

    /// Softens stair-stepped edges in the finished picture, at a fraction of what samples cost in software.
    bool smoothEdges = false;
    /// Multisampling.
    int samples = 1;
    /// Keeps the depth of the opaque objects in "_CameraDepthTexture".
    bool depthTexture = false;

private:
    std::vector<std::shared_ptr<RenderFeature>> features;
};

}  // namespace engine
