#pragma once

#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/gpu_object.hpp"
#include "engine/scene/asset.hpp"
#include "engine/scene/field_codecs.hpp"

namespace engine {

/// `Trilinear` also keeps smaller copies, for a picture that is shown at less than half its size.
enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Clamp, Repeat };

/// A picture that shaders can sample: a packed PNG, or pixels made at run time. It goes to the graphics device when it
/// is first drawn, and shaders see it with its alpha multiplied in.
class Texture : public Asset {
public:
    static constexpr std::string_view Extension = ".png";

    static void Describe(Fields<Texture>& fields) {
        fields.Add("filter", &Texture::filter).Add("wrap", &Texture::wrap);
    }

    Texture() = default;
    explicit Texture(Bitmap pixels, TextureFilter filter = TextureFilter::Bilinear);

    void OnLoaded(ByteSpan payload) override;

    Vec2i Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }

    /// A copy of what it holds now.
    virtual Bitmap ReadPixels() const;
    /// Replaces the picture, and with it the size.
    void SetPixels(Bitmap value);
    /// Replaces a part; only the rows that changed are sent again.
    void Paste(const Bitmap& part, Vec2i corner);
    /// Goes up whenever what it holds changes: new pixels, or drawing into it.
    std::uint64_t Revision() const { return revision; }

protected:
    Vec2i size{0};
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    mutable GpuObject gpu;
    mutable std::uint64_t revision = 0;

private:
    friend class GraphicsDevice;

    /// A packed picture stays compressed unless it is changed.
    Bytes png;
    Bitmap pixels;
    /// From the first row that the device hasn't got to the one after the last.
    mutable Vec2i staleRows{0};
};

}  // namespace engine
