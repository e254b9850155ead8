#pragma once

#include "engine/canvas/fonts.hpp"

namespace engine {

/// A text with its tags read and its glyphs shaped, ready to be broken into lines. Lengths are in ems, so one serves
/// every font size.
///
/// `<color=…>` and `</color>` nest, and `<sprite=N>` is an inline sprite. Anything else in angle brackets is text.
class Paragraph {
public:
    static constexpr float SpriteHeight = 1.15f;

    struct Piece {
        ShapedGlyph glyph;
        /// In place of the glyph.
        const Sprite* sprite = nullptr;
        std::optional<Color> color;
    };

    struct Line {
        std::span<const Piece> pieces;
        float width = 0;
        /// It ends in the middle of a word that is longer than a line.
        bool splitsWord = false;
    };

    void Set(std::string_view text);
    /// Lines break at spaces and between Chinese or Japanese characters, but never so that one starts with a closing
    /// mark or ends with an opening one. Valid until the next call.
    std::span<const Line> Break(float maxWidth);

private:
    void AddText(std::string_view text);
    bool ApplyTag(std::string_view tag);

    std::vector<Piece> pieces;
    std::vector<Line> lines;
    std::vector<Color> openColors;
    std::vector<ShapedGlyph> shaped;
};

}  // namespace engine
