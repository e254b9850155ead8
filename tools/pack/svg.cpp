/*
 * Renders an SVG picture to a bitmap with librsvg and Cairo. The picture is parsed, given the
 * style sheet and measured by its viewBox, then drawn into a plain pixel buffer, which is
 * converted to the engine's row order and colours. Each step that can fail goes through one check
 * that throws a `ContentError` for the source.
 */
#include "pack/svg.hpp"

#include <cmath>

#include <librsvg/rsvg.h>

#include "engine/core/scope_exit.hpp"

namespace pack {
namespace {

/// Cairo's rows go from the top down, and its colours have their alpha multiplied in.
engine::Bitmap ToBitmap(const std::vector<std::uint32_t>& pixels, engine::Vec2i size) {
    engine::Bitmap bitmap(size);
    auto pixel = pixels.begin();
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x, ++pixel) {
            const std::uint32_t alpha = *pixel >> 24;
            // Nothing can be divided by an alpha of 0, so such a pixel stays as the bitmap was
            // created.
            if (alpha == 0) continue;
            const auto channel = [&](int shift) {
                // Divides the alpha out again, rounding to the nearest: a stored 64 under an alpha
                // of 128 gives (64 * 255 + 64) / 128 = 128.
                return static_cast<std::uint8_t>(((*pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha);
            };
            bitmap.At(x, y) = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
        }
    }
    return bitmap;
}

}  // namespace

engine::Bitmap RenderSvg(const Source& source, std::string_view styleSheet, float scale) {
    GError* error = nullptr;
    const auto require = [&](bool succeeded) {
        if (succeeded) return;
        // Runs once the exception has been built, so the message is still there to be read.
        const engine::ScopeExit release([&] { g_clear_error(&error); });
        throw engine::ContentError(source.At(), error ? error->message : "the picture needs a viewBox");
    };

    const engine::Bytes text = source.ReadBytes();
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> picture(
        rsvg_handle_new_from_data(text.data(), text.size(), &error), g_object_unref);
    require(picture != nullptr);
    // Before the drawing, which has to see the styles.
    require(rsvg_handle_set_stylesheet(picture.get(), engine::AsBytes(styleSheet).data(), styleSheet.size(), &error));

    gboolean hasViewBox = false;
    // Zeroed, so that a picture without a viewBox gives a size of 0 below, and fails there.
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(picture.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    const engine::Vec2i size(std::lround(viewBox.width * scale), std::lround(viewBox.height * scale));
    require(hasViewBox && size.x > 0 && size.y > 0);

    // Starts out all zero, which is transparent. Cairo draws straight into it, four bytes to a
    // pixel.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * size.y);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    const bool rendered = rsvg_handle_render_document(picture.get(), canvas, &viewport, &error);
    // Both are released before the check, which may throw; the pixels stay in the vector.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    require(rendered);
    return ToBitmap(pixels, size);
}

}  // namespace pack
