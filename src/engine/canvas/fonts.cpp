/*
 * Shapes text with HarfBuzz and renders glyphs as distance fields with FreeType. Shape splits a
 * text into runs that one font can serve and appends their glyphs, measured in ems. Render later
 * takes the font and index of such a glyph and makes its field at a fixed size. Both use the same
 * lazily opened faces, and a font's emboldening has to be applied alike in both.
 */
#include "engine/canvas/fonts.hpp"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include "engine/core/global.hpp"
#include "engine/resources/resources.hpp"

namespace engine {
namespace {

// A unique_ptr with the library's own release function as its deleter type, which adds no size to
// the pointer.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

/// Both libraries count in 64ths of a pixel.
constexpr int UnitsPerEm = FontLibrary::FieldPixelsPerEm * 64;

/// A loaded font file, as outlines for the glyph atlas and as a font for shaping.
struct Face {
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float embolden = 0;
};

Path FontFile(const TextSettings::Font& font) {
    return AppFolders().readOnly / TextSettings::FontFolder / font.file;
}

Face OpenFace(FT_Library library, const TextSettings::Font& font) {
    const Path file = FontFile(font);
    FT_Face outlines = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &outlines) != 0) {
        throw std::runtime_error(fmt::format("can't read the font {}", file.string()));
    }
    FT_Set_Pixel_Sizes(outlines, 0, FontLibrary::FieldPixelsPerEm);
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    // HarfBuzz counts references: the font holds on to its face and the face to its blob, so the
    // local owners may let go of theirs on return.
    Face face{decltype(Face::outlines)(outlines), decltype(Face::shaper)(hb_font_create(tables.get())), font.embolden};
    // Makes positions come out in units of which UnitsPerEm make one em, so that ShapeRun can
    // divide by it.
    hb_font_set_scale(face.shaper.get(), UnitsPerEm, UnitsPerEm);
    return face;
}

}  // namespace

/// The fonts in the settings' order, each opened when a text first needs it: the fallbacks for other scripts are
/// large files, and a game in one language may never read them.
struct FontLibrary::Faces {
    const Face& At(std::uint32_t font) {
        std::optional<Face>& face = all.at(font);
        if (!face) face = OpenFace(library.get(), settings->fonts[font]);
        return *face;
    }

    // The first font in the settings' order that has the character wins. A character that none of
    // them has opens every font and then falls to font 0, whose glyph for missing characters
    // stands in.
    std::uint32_t FontFor(char32_t character) {
        for (std::uint32_t font = 0; font < all.size(); ++font) {
            if (FT_Get_Char_Index(At(font).outlines.get(), character) != 0) return font;
        }
        return 0;
    }

    void ShapeRun(std::uint32_t font, std::string_view run, std::vector<ShapedGlyph>& glyphs) {
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_utf8(buffer.get(), run.data(), static_cast<int>(run.size()), 0, -1);
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        // Fills in only what is still unset, such as the script and the language, and so keeps the
        // direction given above.
        hb_buffer_guess_segment_properties(buffer.get());
        // The rounded font's "fi" ligature drops the dot, which reads badly at small sizes.
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        const Face& face = At(font);
        hb_shape(face.shaper.get(), buffer.get(), &noLigatures, 1);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        for (unsigned i = 0; i < count; ++i) {
            // A cluster is the byte offset in the run where the glyph's characters start. If a
            // two-byte letter comes first, the second letter has cluster 2. Glyphs that share a
            // cluster all report its first character.
            std::string_view rest = run.substr(infos[i].cluster);
            glyphs.push_back({{font, infos[i].codepoint},
                              TakeCodePoint(rest),
                              static_cast<float>(places[i].x_advance) / UnitsPerEm + 2 * face.embolden,
                              Vec2(places[i].x_offset, places[i].y_offset) / float{UnitsPerEm}});
        }
    }

    std::shared_ptr<TextSettings> settings;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    // Declared after the library so that it is destroyed before it: FT_Done_FreeType releases the
    // remaining faces itself, and FT_Done_Face must not come after that.
    std::vector<std::optional<Face>> all;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

FontLibrary::FontLibrary()
    : settings(Resources().Load<TextSettings>(TextSettings::Address)), faces(std::make_unique<Faces>()) {
    if (!settings || settings->fonts.empty()) throw std::runtime_error("the content has no text settings with a font");
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("can't start FreeType");
    faces->settings = settings;
    faces->library.reset(library);
    // Concerns the renderer that makes fields out of bitmaps, which is the one Render ends up
    // using.
    FT_Property_Set(library, "bsdf", "spread", &FieldSpread);
    // Faces are opened late, so this check makes an absent fallback file fail at the start and not
    // when some text first needs it.
    for (const auto& font : settings->fonts) {
        const Path file = FontFile(font);
        if (!std::filesystem::is_regular_file(file))
            throw std::runtime_error(fmt::format("can't read the font {}", file.string()));
    }
    faces->all.resize(settings->fonts.size());
    // The first font serves most texts, and is ready before the first of them.
    faces->At(0);
}

// Defined here because the unique_ptr can only delete Faces where that type is complete.
FontLibrary::~FontLibrary() = default;

void FontLibrary::Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs) {
    while (!text.empty()) {
        std::string_view rest = text;
        const std::uint32_t font = faces->FontFor(TakeCodePoint(rest));
        // Extends the run while the next character has the same font. Two Latin letters, a Chinese
        // one from a fallback and another Latin letter make three runs. Each pass takes at least
        // one character, so the outer loop ends.
        for (auto next = rest; !next.empty() && faces->FontFor(TakeCodePoint(next)) == font;) rest = next;
        faces->ShapeRun(font, text.substr(0, text.size() - rest.size()), glyphs);
        text = rest;
    }
}

GlyphField FontLibrary::Render(GlyphId glyph) {
    const Face& face = faces->At(glyph.font);
    // Embedded bitmaps are refused because the steps below need an outline.
    if (FT_Load_Glyph(face.outlines.get(), glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = face.outlines->glyph;
    // A space has no outline and gives an empty field.
    if (slot->outline.n_points == 0) return {};
    const FT_Pos growth = ToInt(face.embolden * UnitsPerEm);
    // The outline grows to the right and upwards by the whole strength. The shift down then
    // divides the growth evenly above and below, while the room to the right matches the 2 *
    // embolden that ShapeRun adds to the advance.
    FT_Outline_Embolden(&slot->outline, 2 * growth);
    FT_Outline_Translate(&slot->outline, 0, -growth);
    // By way of a plain bitmap: that is far quicker than from the curves, and overlapping strokes do no harm.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    const Vec2i size(slot->bitmap.width, slot->bitmap.rows);
    // FreeType gives the height of the top edge above the baseline, and the field wants its bottom
    // edge. A top of 30 with 40 rows gives -10, ten pixels below the baseline.
    GlyphField field{Bitmap(size), Vec2(slot->bitmap_left, slot->bitmap_top - size.y)};
    for (int y = 0; y < size.y; ++y) {
        // FreeType's first row is the top one and the field's is the bottom one: of 40 rows, y = 0
        // reads row 39. The pitch is used since a row may be longer than its pixels. The copy is
        // needed because the next glyph loaded reuses the slot.
        const unsigned char* row = slot->bitmap.buffer + std::ptrdiff_t{size.y - 1 - y} * slot->bitmap.pitch;
        for (int x = 0; x < size.x; ++x) field.pixels.At(x, y) = {.a = row[x]};
    }
    return field;
}

const Sprite* FontLibrary::InlineSprite(std::size_t number) const {
    // Null for a number past the last sprite.
    return number < settings->sprites.size() ? settings->sprites[number].get() : nullptr;
}

FontLibrary& Fonts() {
    return Global<FontLibrary>();
}

}  // namespace engine
