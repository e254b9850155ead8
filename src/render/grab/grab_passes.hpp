#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/render_context.hpp"

namespace ORP {

enum class GrabTiming { BeforeRendering, BeforeOpaques, AfterOpaques, AfterTransparents, AfterSkybox, AfterRendering };

/// Throws `std::out_of_range` for a value without a name.
int OrderOf(GrabTiming grabTiming);
/// Truncates.
engine::TextureDescription Scaled(engine::TextureDescription description, float scale);

/// Copies the picture so far into a global texture.
class GrabColorTexturePass final : public engine::RenderPass {
public:
    GrabColorTexturePass(GrabTiming timing, std::string grabbedTextureName, float renderScale)
        : RenderPass(OrderOf(timing)),
          _grabbedTextureName(std::move(grabbedTextureName)),
          _grabbedTextureHandle(_grabbedTextureName),
          _renderScale(renderScale) {}

    void BeforeEnqueue(const std::shared_ptr<engine::RenderTexture>& target) { _cameraColorTarget = target; }

    void Configure(engine::RenderContext& context, const engine::TextureDescription& cameraTarget) override;
    void Execute(engine::RenderContext& context) override;
    void Cleanup(engine::RenderContext& context, engine::CommandList* cmd) override;

private:
    /// The global texture that the shaders read the copy from.
    std::string _grabbedTextureName;
    engine::ShaderId _grabbedTextureHandle;
    float _renderScale;
    std::weak_ptr<engine::RenderTexture> _cameraColorTarget;
};

/// Draws the depth of chosen objects into a global texture.
class GrabDepthTexturePass final : public engine::RenderPass {
public:
    GrabDepthTexturePass(GrabTiming timing, std::string grabbedTextureName, std::span<const std::string> otherTags,
                         engine::LayerMask layerMask);

    void BeforeEnqueue(const engine::TextureDescription& baseDescriptor);

    void Configure(engine::RenderContext& context, const engine::TextureDescription& cameraTarget) override;
    void Execute(engine::RenderContext& context) override;
    /// Throws `std::invalid_argument` without a command list.
    void Cleanup(engine::RenderContext& context, engine::CommandList* cmd) override;

    /// Empty while it holds no texture.
    std::optional<engine::ShaderId> depthAttachmentHandle;
    engine::TextureDescription descriptor;

private:
    std::string _grabbedTextureName;
    engine::ShaderId _grabbedTextureHandle;
    std::vector<engine::ShaderId> tags{"CustomGrabDepth"};
    engine::LayerMask _layerMask;
};

/// Wipes the camera's target, its background included.
class ClearColorTexturePass final : public engine::RenderPass {
public:
    explicit ClearColorTexturePass(GrabTiming timing) : RenderPass(OrderOf(timing)) {}

    void BeforeEnqueue(const std::shared_ptr<engine::RenderTexture>& target) { _cameraColorTarget = target; }
    void Execute(engine::RenderContext& context) override;

private:
    std::weak_ptr<engine::RenderTexture> _cameraColorTarget;
};

class ClearGrabbedColorTexturePass final : public engine::RenderPass {
public:
    ClearGrabbedColorTexturePass(GrabTiming timing, const std::string& grabbedColorTextureName)
        : RenderPass(OrderOf(timing)), _cameraColorTarget(grabbedColorTextureName) {}

    void Execute(engine::RenderContext& context) override;

private:
    /// The grabbed copy, by the name of its global texture.
    engine::ShaderId _cameraColorTarget;
};

}  // namespace ORP
