#include "engine/canvas/paragraph.hpp"

namespace engine {
namespace {

constexpr char32_t SpriteCharacter = U'\uFFFC';
constexpr float SpriteGap = 0.12f;
constexpr std::u32string_view NeverFirst =
    U",.!?:;%)]}、。，．！？：；％）］｝」』】〕〉》”’…・ー～々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NeverLast = U"([{（［｛「『【〔〈《“‘";

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

/// Of the scripts that are written without spaces.
bool IsWide(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || NeverFirst.find(after) != NeverFirst.npos) return false;
    if (NeverLast.find(before) != NeverLast.npos || before == SpriteCharacter) return false;
    return IsSpace(before) || IsWide(before) || IsWide(after);
}

Paragraph::Line LineOf(std::span<const Paragraph::Piece> pieces, bool splitsWord = false) {
    while (!pieces.empty() && IsSpace(pieces.back().glyph.character)) pieces = pieces.first(pieces.size() - 1);
    float width = 0;
    for (const auto& piece : pieces) width += piece.glyph.advance;
    return {pieces, width, splitsWord};
}

}  // namespace

void Paragraph::Set(std::string_view text) {
    pieces.clear();
    openColors.clear();
    while (!text.empty()) {
        const std::size_t close = text.starts_with('<') ? text.find('>') : text.npos;
        std::size_t length = 1;
        if (text.starts_with('\n')) {
            pieces.push_back({.glyph = {.character = U'\n'}});
        } else if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
            length = close + 1;
        } else {
            length = std::min(text.find_first_of("<\n", 1), text.size());
            AddText(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
}

void Paragraph::AddText(std::string_view text) {
    shaped.clear();
    Fonts().Shape(text, shaped);
    const auto color = openColors.empty() ? std::nullopt : std::optional(openColors.back());
    for (const ShapedGlyph& glyph : shaped) {
        if (glyph.character >= U' ') pieces.push_back({glyph, nullptr, color});
    }
}

bool Paragraph::ApplyTag(std::string_view tag) {
    const std::string_view argument = tag.substr(tag.find('=') + 1);
    if (tag == "/color") {
        if (!openColors.empty()) openColors.pop_back();
        return true;
    }
    if (tag.starts_with("color=")) {
        const auto color = Color::Parse(argument);
        if (color) openColors.push_back(*color);
        return color.has_value();
    }
    const auto number = tag.starts_with("sprite=") ? ParseNumber<std::size_t>(argument) : std::nullopt;
    const Sprite* sprite = number ? Fonts().InlineSprite(*number) : nullptr;
    if (!sprite) return false;
    const float width = SpriteHeight * sprite->rect.width / sprite->rect.height;
    pieces.push_back({{{}, SpriteCharacter, width + SpriteGap, {SpriteGap / 2, 0}}, sprite});
    return true;
}

std::span<const Paragraph::Line> Paragraph::Break(float maxWidth) {
    lines.clear();
    for (std::span<const Piece> rest = pieces; !rest.empty();) {
        std::size_t end = 0;
        std::size_t lastChance = 0;
        for (float width = 0; end < rest.size() && rest[end].glyph.character != U'\n'; ++end) {
            const ShapedGlyph& glyph = rest[end].glyph;
            if (end > 0 && MayBreakBetween(rest[end - 1].glyph.character, glyph.character)) lastChance = end;
            width += glyph.advance;
            if (end > 0 && width > maxWidth && !IsSpace(glyph.character)) break;
        }
        const bool full = end < rest.size() && rest[end].glyph.character != U'\n';
        if (full && lastChance > 0) end = lastChance;
        lines.push_back(LineOf(rest.first(end), full && lastChance == 0));
        rest = rest.subspan(full ? end : std::min(end + 1, rest.size()));
    }
    return lines;
}

}  // namespace engine
