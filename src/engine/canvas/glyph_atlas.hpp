#pragma once

#include <unordered_map>

#include "engine/canvas/fonts.hpp"

namespace engine {

/// The one texture that holds the distance fields of the glyphs in use, for every size and outline. When it is full it
/// starts afresh, larger if it may still grow, and all text has to be built again.
class GlyphAtlas {
public:
    struct Glyph {
        /// In ems from the pen; without a size for a blank.
        Rect area;
        Rect uv;
    };

    Glyph Find(GlyphId id);
    const Texture& GetTexture() const { return texture; }
    /// Counts the fresh starts.
    int Generation() const { return generation; }

private:
    Vec2i Reserve(Vec2i size);

    Texture texture{Bitmap(Vec2i(512))};
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    Vec2i pen{0};
    int rowHeight = 0;
    int generation = 0;
};

}  // namespace engine
