#pragma once

#include <string_view>

#include "engine/graphics/device.hpp"

namespace engine {

/// A named run of drawing commands. The driver does the queueing, so each is handed over as it is given, with the
/// values that its material has at that moment. Make one on the stack for as long as the work lasts.
class CommandList {
public:
    /// For `DrawFullScreen`.
    static constexpr int AllPasses = -1;

    explicit CommandList(std::string_view name) : device(Device()) { device.BeginScope(name); }
    ~CommandList() { device.EndScope(); }
    CommandList(const CommandList&) = delete;
    CommandList& operator=(const CommandList&) = delete;

    void SetRenderTarget(RenderTarget target) { device.SetTarget(target); }
    void SetRenderTarget(const RenderTexture& texture) { device.SetTarget(RenderTarget::Of(&texture)); }
    void ClearColor(Color color) { device.Clear(color, false); }
    void Clear(std::optional<Color> color, bool depth) { device.Clear(color, depth); }

    /// Covers the target. The corners are in clip space, whatever the camera.
    void DrawFullScreen(const Material& material, int pass, const Texture* mainTexture = nullptr);
    /// Stretches one over the other, which becomes the target. Null is the window.
    void Blit(const RenderTexture* source, const RenderTexture* destination);
    /// The same through a pass of the material, whose main texture is the source.
    void Blit(const Texture& source, const RenderTexture* destination, const Material& material, int pass);

    void Dispatch(const ComputeShader& shader, int kernel, const PropertyBlock& properties, Vec2i groups) {
        device.Dispatch(shader, kernel, properties, groups);
    }
    void WaitForKernels() { device.WaitForKernels(); }

private:
    GraphicsDevice& device;
};

}  // namespace engine
