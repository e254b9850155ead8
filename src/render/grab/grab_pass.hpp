#pragma once

#include <optional>
#include <string>
#include <vector>

#include "render/grab/grab_passes.hpp"

namespace ORP {

/// Gives shaders the picture so far, and the depth of chosen objects, as global textures. It reads its settings when
/// it is created. Its clear wipes whatever earlier cameras drew, so it doesn't belong on an overlay.
class GrabPass final : public engine::RenderFeature {
public:
    static constexpr const char* DefaultGrabbedColorTextureName = "_GrabPassColorTexture";
    static constexpr const char* DefaultGrabbedDepthTextureName = "_GrabPassDepthTexture";

    static void Describe(engine::Fields<GrabPass>& fields);

    void Create() override;
    void AddRenderPasses(engine::RenderContext& context) override;
    void SetupRenderPasses(engine::RenderContext& context) override;

private:
    bool enableGrabDepthTexture = true;
    GrabTiming _grabDepthTiming = GrabTiming::BeforeOpaques;
    std::string _grabbedDepthTextureName = DefaultGrabbedDepthTextureName;
    engine::LayerMask layerMask;
    std::vector<std::string> otherTags;
    bool enableGrabColorTexture = true;
    bool _clearColorTexture = true;
    float _renderScale = 1;
    GrabTiming _grabColorTiming = GrabTiming::AfterOpaques;
    std::string _grabbedColorTextureName = DefaultGrabbedColorTextureName;

    std::optional<GrabColorTexturePass> _grabColorTexturePass;
    std::optional<GrabDepthTexturePass> _grabDepthTexturePass;
    std::optional<ClearColorTexturePass> _clearColorTexturePass;
    std::optional<ClearGrabbedColorTexturePass> _clearGrabbedColorTexturePass;
};

}  // namespace ORP
