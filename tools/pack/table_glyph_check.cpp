/*
 * Checks that the packed fonts have a glyph for each character of the texts in the string table,
 * in all four languages, and of the orders' descriptions. The fonts are opened with FreeType from
 * the packed bytes, then each text is taken apart into code points, and the first one that no font
 * has fails with its row and column.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/canvas/text_settings.hpp"
#include "engine/core/scope_exit.hpp"
#include "gamedata/tables/map_tables.hpp"
#include "gamedata/tables/string_table.hpp"
#include "pack/table_checks.hpp"
#include "pack/table_source.hpp"

namespace pack {
namespace {

// One font that has the character is enough. `TakeCodePoint` shortens the text, which is what ends
// the loop.
template <class Row>
void RequireGlyphs(std::span<const FT_Face> faces, const SourceRow<Row>& row, std::string_view column,
                   std::string_view text) {
    while (!text.empty()) {
        const char32_t character = engine::TakeCodePoint(text);
        // FreeType gives index 0 for a character that the font lacks.
        const auto canDraw = [&](FT_Face face) { return FT_Get_Char_Index(face, character) != 0; };
        if (character == '\n' || std::ranges::any_of(faces, canDraw)) continue;
        row.Fail(column, fmt::format("no font has U+{:04X}", std::uint32_t{character}));
    }
}

}  // namespace

void CheckTableGlyphs(Packing& packing) {
    if (packing.Sources("tables", ".csv").empty()) return;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("can't start FreeType");
    // This closes the faces opened from the library too, so they need no release of their own,
    // even when a check throws.
    const engine::ScopeExit closeFaces([&] { FT_Done_FreeType(library); });

    std::vector<FT_Face> faces;
    for (const auto& [path, bytes] : packing.PlainFiles()) {
        if (!path.starts_with(engine::TextSettings::FontFolder)) continue;
        // FreeType reads the bytes in place without copying them, so they must outlive the faces.
        if (FT_New_Memory_Face(library, bytes.data(), std::ssize(bytes), 0, &faces.emplace_back()) != 0) {
            throw std::runtime_error("can't read the font " + path);
        }
    }

    for (const auto& text : TableSource<torvane::StringTemplate>(packing)) {
        RequireGlyphs(faces, text, "English", text.English);
        RequireGlyphs(faces, text, "ChineseSimplified", text.ChineseSimplified);
        RequireGlyphs(faces, text, "ChineseTraditional", text.ChineseTraditional);
        RequireGlyphs(faces, text, "Japanese", text.Japanese);
    }
    for (const auto& task : TableSource<torvane::OrderTemplate>(packing)) RequireGlyphs(faces, task, "des", task.des);
}

}  // namespace pack
