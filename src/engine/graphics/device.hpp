#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/drawable.hpp"
#include "engine/graphics/render_texture.hpp"

namespace engine {

enum class DeviceType { OpenGLCore, OpenGLES2, OpenGLES3, Metal };

struct GraphicsCapabilities {
    DeviceType type = DeviceType::OpenGLCore;
    /// With groups of 32 by 32 threads and atomic writes to images.
    bool computeShaders = false;
    bool textureCopies = false;
    bool depthTextures = false;
    /// The `Hdr` and `HalfPair` formats can be drawn into and filtered.
    bool floatTargets = false;
    int mostSamples = 1;
};

/// Where drawing goes: the colour of one texture and the depth and stencil of another, or of the same. With neither it
/// is the window.
struct RenderTarget {
    static RenderTarget Of(const RenderTexture* texture);

    bool operator==(const RenderTarget&) const = default;

    const RenderTexture* color = nullptr;
    const RenderTexture* depth = nullptr;
};

/// What replaces a shader pass's own state.
struct StateOverride {
    std::optional<DepthState> depth;
    /// Writes this to the stencil wherever it draws.
    std::optional<int> stencilMark;
};

/// The one place that talks to OpenGL. Textures, meshes and programs are sent over when they are first used. A shader
/// that doesn't compile is logged once and draws nothing.
class GraphicsDevice {
public:
    /// Takes the window's context, or opens one offscreen. Throws `DisplayError`.
    GraphicsDevice();

    const GraphicsCapabilities& Capabilities() const { return capabilities; }
    /// For tests, before anything is drawn.
    void SetCapabilities(const GraphicsCapabilities& value) { capabilities = value; }

    /// The viewport becomes the whole of it.
    void SetTarget(RenderTarget target);
    /// Clearing the depth clears the stencil too.
    void Clear(std::optional<Color> color, bool depth);
    void Draw(const DrawItem& item, int pass, const StateOverride& state = {});
    /// Appends to `words` all that the draw depends on: its program, its geometry and the value of every uniform that
    /// it reads, textures by their revision. While they stay the same, so does what it draws. False, with `words` in
    /// any state, when the draw reads what can change unseen, such as a buffer or an image that kernels write.
    bool Fingerprint(const DrawItem& item, int pass, std::vector<std::uint64_t>& words);
    void Dispatch(const ComputeShader& shader, int kernel, const PropertyBlock& properties, Vec2i groups);
    /// What follows sees all that the kernels so far have written.
    void WaitForKernels();

    /// Stretches the colour of one over that of the other, which has one sample; null is the window.
    void CopyColor(const RenderTexture* from, const RenderTexture* to);
    /// Between textures of one size. The stencil stays.
    void CopyDepth(const RenderTexture& from, const RenderTexture& to);
    /// As they are stored, with the alpha multiplied in.
    Bitmap ReadPixels(const RenderTexture& texture);
    /// Returns when everything has been drawn; for timing.
    void Finish();

    /// Names the work up to the matching `EndScope` in a graphics debugger.
    void BeginScope(std::string_view name);
    void EndScope();

    /// Compiles the pass with those keywords now; false when that fails.
    bool Compiles(const Shader& shader, int pass, unsigned keywordBits);
    /// Since the device was made.
    std::int64_t DrawCalls() const { return drawCalls; }

private:
    using Surface = RenderTexture::Surface;

    void ApplyState(const ShaderPass& pass, const DrawItem& item, const StateOverride& state);
    /// Makes the surfaces those of a framebuffer; the multisampled ones if asked.
    void Attach(unsigned binding, const GpuObject& framebuffer, RenderTarget target, bool multisampled);
    void Transfer(RenderTarget from, bool fromSamples, RenderTarget to);
    void Resolve(const RenderTexture& texture, bool depth);

    void Allocate(const RenderTexture& texture);
    void AllocateSurface(Surface& surface, const TextureDescription& description, unsigned format);
    /// The name of its up-to-date copy on the device.
    unsigned Prepare(const Texture& texture);
    void Upload(const Texture& texture);
    void SetSampling(TextureFilter filter, TextureWrap wrap, bool mipmaps);
    void Bind(const Mesh& mesh);
    void Bind(const ComputeBuffer& buffer, int unit);

    const GpuProgram& ProgramOf(const Shader& shader, int pass, unsigned keywordBits);
    /// The material's keywords, and those that the item and the frame set.
    unsigned KeywordsOf(const DrawItem& item) const;
    const GpuProgram& ProgramOf(const ComputeShader& shader, int kernel);
    std::string Preamble() const;
    void SetUniform(const GpuProgram::Uniform& uniform, const PropertyValue* value);
    /// For the uniforms that an item supplies by itself; false for any other.
    bool SetItemUniform(const GpuProgram::Uniform& uniform, const DrawItem& item);
    void BindTexture(const Texture* texture, int unit);

    /// Whatever lives on the device watches this.
    std::shared_ptr<void> context = std::make_shared<bool>();
    GraphicsCapabilities capabilities;
    bool embedded = false;
    GpuObject drawing;
    GpuObject transferSource;
    GpuObject transferDestination;
    RenderTarget current;
    bool currentIsMultisampled = false;
    Texture white{Bitmap({1, 1}, Color32{})};
    std::vector<Vec4> vectorArray;
    std::int64_t drawCalls = 0;
};

GraphicsDevice& Device();

}  // namespace engine
