#include "engine/graphics/bitmap.hpp"

#include <fmt/format.h>
#include <png.h>

namespace engine {
namespace {

constexpr png_uint_32 LongestSide = 16384;

/// libpng's simplified reader and writer, freed with the image.
struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    ~Png() { png_image_free(this); }

    void Check(int succeeded) const {
        if (!succeeded) throw FormatError(fmt::format("bad PNG: {}", message));
    }

    Vec2i ReadHeader(ByteSpan bytes) {
        Check(png_image_begin_read_from_memory(this, bytes.data(), bytes.size()));
        if (width > LongestSide || height > LongestSide) throw FormatError("bad PNG: too large");
        return {width, height};
    }

    /// Negative, because a file holds the top row first.
    png_int_32 Stride() const { return -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(*this)); }
};

}  // namespace

Bitmap::Bitmap(Vec2i wanted, Color32 fill)
    : size(glm::max(wanted, 0)), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

Bitmap Bitmap::FromPng(ByteSpan bytes) {
    Png png;
    Bitmap bitmap(png.ReadHeader(bytes));
    png.format = PNG_FORMAT_RGBA;
    png.Check(png_image_finish_read(&png, nullptr, bitmap.pixels.data(), png.Stride(), nullptr));
    return bitmap;
}

Vec2i Bitmap::SizeOfPng(ByteSpan bytes) {
    return Png().ReadHeader(bytes);
}

Bytes Bitmap::ToPng(bool withAlpha) const {
    Png png;
    png.width = size.x;
    png.height = size.y;
    png.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;

    Bytes channels;
    channels.reserve(pixels.size() * 4);
    for (const Color32 pixel : pixels) {
        channels.insert(channels.end(), {pixel.r, pixel.g, pixel.b});
        if (withAlpha) channels.push_back(pixel.a);
    }
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes file(length);
    png.Check(png_image_write_to_memory(&png, file.data(), &length, 0, channels.data(), png.Stride(), nullptr));
    return ToBytes(ByteSpan(file).first(length));
}

void Bitmap::Paste(const Bitmap& other, Vec2i corner) {
    const Vec2i from = glm::max(corner, 0);
    const Vec2i to = glm::min(corner + other.size, size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) At(x, y) = other.At(x - corner.x, y - corner.y);
    }
}

Bitmap Bitmap::Cut(Vec2i corner, Vec2i cutSize) const {
    Bitmap cut(cutSize);
    cut.Paste(*this, -corner);
    return cut;
}

}  // namespace engine
