#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/text_settings.hpp"

namespace engine {

struct GlyphId {
    std::uint32_t font = 0;
    std::uint32_t index = 0;
};

/// Lengths are in ems: shares of the font size.
struct ShapedGlyph {
    GlyphId id;
    /// The first of the characters that it stands for.
    char32_t character = 0;
    float advance = 0;
    Vec2 offset{0};
};

/// A glyph as a distance field, in the alpha channel: one half on the outline, and more inside.
struct GlyphField {
    Bitmap pixels;
    /// Its bottom left corner, in pixels from the pen.
    Vec2 corner{0};
};

/// The fonts that the text settings list. It needs no graphics device.
class FontLibrary {
public:
    static constexpr int FieldPixelsPerEm = 48;
    /// How many pixels a field reaches on either side of the outline.
    static constexpr int FieldSpread = 12;

    /// Throws when the settings or a font can't be read. A fallback font is opened when a text first needs it, and
    /// throws then if it is damaged.
    FontLibrary();
    ~FontLibrary();

    /// Appends the glyphs of a UTF-8 text.
    void Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs);
    GlyphField Render(GlyphId glyph);
    /// Null when the settings list none under that number.
    const Sprite* InlineSprite(std::size_t number) const;

private:
    struct Faces;

    std::shared_ptr<TextSettings> settings;
    std::unique_ptr<Faces> faces;
};

FontLibrary& Fonts();

}  // namespace engine
