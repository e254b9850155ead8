/*
 * Hands out glyphs from one shared texture, rendering each on first request and packing the fields
 * left to right in rows. A full texture drops all entries, so areas returned earlier hold only
 * within one generation.
 */
#include "engine/canvas/glyph_atlas.hpp"

namespace engine {
namespace {
constexpr int LargestSide = 2048;
}

GlyphAtlas::Glyph GlyphAtlas::Find(GlyphId id) {
    const std::uint64_t key = std::uint64_t{id.font} << 32 | id.index;
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    const GlyphField field = Fonts().Render(id);
    const Vec2i corner = Reserve(field.pixels.Size());
    texture.Paste(field.pixels, corner);
    const auto scaled = [size = Vec2(field.pixels.Size())](Vec2 from, Vec2 unit) {
        return Rect{from.x / unit.x, from.y / unit.y, size.x / unit.x, size.y / unit.y};
    };
    // Worked out after Reserve, which may have put a larger texture in place: a field 64 pixels
    // wide spans 1/8 of 512 but 1/16 of 1024.
    return glyphs[key] = {scaled(field.corner, Vec2(FontLibrary::FieldPixelsPerEm)), scaled(corner, texture.Size())};
}

Vec2i GlyphAtlas::Reserve(Vec2i size) {
    if (pen.x + size.x > texture.Width()) pen = {0, pen.y + std::exchange(rowHeight, 0)};
    if (pen.y + size.y > texture.Height()) {
        texture.SetPixels(Bitmap(glm::min(texture.Size() * 2, LargestSide)));
        glyphs.clear();
        pen = {0, 0};
        rowHeight = 0;
        ++generation;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(pen, pen + Vec2i(size.x, 0));
}

}  // namespace engine
