#pragma once

#include "engine/graphics/texture.hpp"

namespace engine {

/// `Depth` has no colour, and shaders sample its depth. `HalfPair` is two 16-bit floats, `Integer` one signed 32-bit
/// channel.
enum class TextureFormat { Color, Hdr, HalfPair, Integer, Depth };

struct TextureDescription {
    Vec2i size{1};
    TextureFormat format = TextureFormat::Color;
    /// Above 0 there is a depth buffer, which always has 24 bits and a stencil of 8.
    int depthBits = 0;
    int samples = 1;
    TextureFilter filter = TextureFilter::Bilinear;
    /// Compute kernels may write to it.
    bool randomWrite = false;

    bool operator==(const TextureDescription&) const = default;
};

/// A texture that cameras and passes draw into. It starts clear, and takes no memory until it is first used.
class RenderTexture final : public Texture {
public:
    /// Each side is at least 1.
    explicit RenderTexture(const TextureDescription& description);
    RenderTexture(Vec2i size, int depthBits) : RenderTexture({.size = size, .depthBits = depthBits}) {}

    const TextureDescription& Description() const { return description; }
    bool HasDepth() const { return description.depthBits > 0 || description.format == TextureFormat::Depth; }

    /// For the `Color` format only.
    Bitmap ReadPixels() const override;
    /// Gives its memory back. If it is used again, it starts clear.
    void Release();

private:
    friend class GraphicsDevice;

    /// One of its two buffers. With several samples, drawing goes to `multisampled` and is resolved when it is read.
    struct Surface {
        GpuObject texture;
        GpuObject multisampled;
        bool unresolved = false;
    };

    TextureDescription description;
    mutable Surface color;
    mutable Surface depth;
};

/// Makes the texture anew unless it already fits the description.
void Reallocate(std::shared_ptr<RenderTexture>& texture, TextureDescription description);

}  // namespace engine
