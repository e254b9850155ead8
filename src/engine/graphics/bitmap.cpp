#include "engine/graphics/bitmap.hpp"

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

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

/// The library's own reader, which can stop after any row. It reports a fault by a long jump back into `Begin` or
/// `Read`, which hold nothing that needs destroying; the message waits here for the caller to throw it.
class PngRows {
public:
    explicit PngRows(ByteSpan bytes) : rest(bytes) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngRows::Fail, &PngRows::Warn);
        if (png) info = png_create_info_struct(png);
        if (!info) throw std::bad_alloc();
        png_set_read_fn(png, this, &PngRows::Supply);
    }
    ~PngRows() { png_destroy_read_struct(&png, &info, nullptr); }
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    /// Whether the rows come out as the whole picture would: eight-bit channels with no gamma of their own, and not
    /// interlaced. Others are read whole.
    bool Begin() {
        // NOLINTNEXTLINE(cert-err52-cpp): the library has no other way back from a fault.
        if (setjmp(png_jmpbuf(png))) Throw();
        png_read_info(png, info);
        if (png_get_image_width(png, info) > LongestSide || png_get_image_height(png, info) > LongestSide)
            png_error(png, "too large");
        const bool ownGamma = png_get_valid(png, info, PNG_INFO_gAMA) && !png_get_valid(png, info, PNG_INFO_sRGB);
        if (png_get_bit_depth(png, info) > 8 || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || ownGamma)
            return false;
        const int type = png_get_color_type(png, info);
        png_set_expand(png);
        if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
        if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
            png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        return png_get_rowbytes(png, info) == std::size_t{png_get_image_width(png, info)} * sizeof(Color32);
    }

    Vec2i Size() const { return Vec2i(png_get_image_width(png, info), png_get_image_height(png, info)); }

    /// Fills the band from its top row down.
    void Read(Bitmap& band) {
        // NOLINTNEXTLINE(cert-err52-cpp): as above.
        if (setjmp(png_jmpbuf(png))) Throw();
        for (int y = band.Size().y - 1; y >= 0; --y) png_read_row(png, &band.At(0, y).r, nullptr);
    }

private:
    static void Fail(png_structp png, png_const_charp message) {
        auto& self = *static_cast<PngRows*>(png_get_error_ptr(png));
        std::snprintf(self.message.data(), self.message.size(), "%s", message);
        png_longjmp(png, 1);
    }
    static void Warn(png_structp, png_const_charp) {}

    static void Supply(png_structp png, png_bytep into, std::size_t count) {
        auto& self = *static_cast<PngRows*>(png_get_io_ptr(png));
        if (count > self.rest.size()) png_error(png, "the file ends early");
        std::memcpy(into, self.rest.data(), count);
        self.rest = self.rest.subspan(count);
    }

    /// Called only after the jump, where no frame of the library's is left to skip.
    [[noreturn]] void Throw() const { throw FormatError(fmt::format("bad PNG: {}", message.data())); }

    ByteSpan rest;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::array<char, 128> message{};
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

void Bitmap::ReadPngBands(ByteSpan bytes, int rows, const std::function<void(Bitmap&, int)>& take) {
    PngRows png(bytes);
    if (!png.Begin()) {
        Bitmap whole = FromPng(bytes);
        return take(whole, 0);
    }
    const Vec2i size = png.Size();
    rows = std::max(rows, 1);
    Bitmap band;
    for (int top = size.y; top > 0; top -= rows) {
        const int height = std::min(rows, top);
        if (band.Size().y != height) band = Bitmap({size.x, height});
        png.Read(band);
        take(band, top - height);
    }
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
