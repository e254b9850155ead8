/*
 * Text helpers that work on bytes, on UTF-8 characters and on patterns. `TakeCodePoint` and
 * `AppendCodePoint` decode and encode one character, and `FoldCase` runs a text through both with
 * a table lookup between them. `ReplaceAll` is a `Split` whose pieces are joined again. The ASCII
 * functions can go byte by byte, because no byte of a longer UTF-8 character lies in the ASCII
 * range.
 */
#include "engine/core/strings.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include <locale.h>
#include <wctype.h>

namespace engine {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// The C library's Unicode character tables, made once and kept for the whole run. Null where the platform has none
/// to give: then only the ASCII letters can be lowered.
locale_t UnicodeCharacters() {
    static const locale_t characters = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return characters;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would be found at 0 for ever, so it gives the whole text as one piece.
    // "a,,b" split at "," gives "a", "" and "b"; an empty text gives one empty piece.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // What is put in isn't searched again, and an empty `from` leaves the text as it is.
    return fmt::to_string(fmt::join(Split(text, from), to));
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string FoldCase(std::string_view text) {
    const locale_t characters = UnicodeCharacters();
    if (!characters) return ToLower(text);
    std::string result;
    result.reserve(text.size());
    for (std::string_view rest = text; !rest.empty();) {
        const char lead = rest.front();
        const std::size_t before = rest.size();
        const char32_t codePoint = TakeCodePoint(rest);
        // A malformed byte is taken by itself; a replacement character that is written out takes three.
        if (codePoint == ReplacementCharacter && before - rest.size() == 1) {
            result += lead;
        } else {
            // The result may differ in length from the text, as the two cases of a letter can take
            // different numbers of bytes.
            AppendCodePoint(result, static_cast<char32_t>(towlower_l(static_cast<wint_t>(codePoint), characters)));
        }
    }
    return result;
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits give the length. For "é", C3 A9, there are two, so one byte trails; the
    // lead keeps 3, and 3 << 6 | 0x29 is 0xE9.
    const auto trailing = static_cast<std::size_t>(std::countl_one(lead) - 1);
    // A trailing byte in the lead's place has a single one bit and gives 0 here.
    if (trailing < 1 || trailing > 3 || trailing > text.size()) return ReplacementCharacter;
    char32_t codePoint = lead & (0x3F >> trailing);
    for (const char next : text.substr(0, trailing)) {
        // Only the lead has been removed so far, so after a fault reading goes on at the very next
        // byte. `FoldCase` knows a malformed byte by this.
        if ((next & 0xC0) != 0x80) return ReplacementCharacter;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    // The least value that needs each number of trailing bytes. Longer spellings are refused: C0
    // 80 would give 0, which is below 0x80.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < Smallest[trailing] || codePoint > 0x10FFFF || surrogate) return ReplacementCharacter;
    text.remove_prefix(trailing);
    return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    // Each limit passed adds a byte: 0x20AC passes two and becomes E2 82 AC. Nothing is checked,
    // so the caller must pass a valid code point.
    const int trailing = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
    constexpr char32_t Leads[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(Leads[trailing] | codePoint >> (6 * trailing));
    for (int left = trailing - 1; left >= 0; --left) text += static_cast<char>(0x80 | (codePoint >> (6 * left) & 0x3F));
}

std::string FloatText(float number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // The comparison also catches negative zero, which would otherwise keep its sign.
    return number == 0 ? "0" : fmt::format("{:.7G}", number);
}

std::string FillPattern(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            // Drops one brace of the pair and lets the code below copy the other as plain text, so
            // "{{0}}" gives "{0}" and no argument.
            pattern.remove_prefix(1);
        } else if (const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
                   close != std::string_view::npos) {
            const auto index = ParseNumber<std::size_t>(pattern.substr(1, close - 1));
            if (index && *index < arguments.size()) {
                // Goes straight to the result, so braces inside an argument are never read as
                // placeholders.
                text += arguments[*index];
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        // Also reached by a "{" that starts no usable placeholder; the rest of it then follows
        // character by character.
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

}  // namespace engine
