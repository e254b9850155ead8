/*
 * Makes, reads and writes 128-bit identifiers. Parsing reduces the text to bare digits and turns
 * each pair into a byte; writing formats the bytes in the same order, so the text of a `Guid`
 * parses back to an equal one.
 */
#include "engine/core/guid.hpp"

#include <charconv>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"

namespace engine {
namespace {

constexpr std::size_t DigitCount = 32;
// Counted in the finished text, hyphens included, so inserting them in rising order needs no
// correction.
constexpr std::array<std::size_t, 4> HyphenPlaces = {8, 13, 18, 23};
constexpr std::size_t GroupedLength = DigitCount + HyphenPlaces.size();

}  // namespace

Guid Guid::New() {
    const std::uint64_t halves[] = {SystemEntropy(), SystemEntropy()};
    Guid guid;
    std::memcpy(guid.bytes.data(), halves, sizeof halves);
    // Byte 6 keeps its low half and byte 8 its low six bits: 0xAB becomes 0x4B, 0xFF becomes 0xBF.
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    text = Trim(text);
    const bool wrapped =
        (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('(') && text.ends_with(')'));
    // Bare digits in braces keep them and fail the length check below.
    if (wrapped && text.size() == GroupedLength + 2) text = text.substr(1, GroupedLength);

    std::string digits(text);
    if (text.size() == GroupedLength) {
        for (const std::size_t place : HyphenPlaces) {
            if (text[place] != '-') return std::nullopt;
        }
        std::erase(digits, '-');
    }
    if (digits.size() != DigitCount) return std::nullopt;

    Guid guid;
    const char* pair = digits.data();
    for (std::uint8_t& byte : guid.bytes) {
        // Parsing stops at the first character that is no digit, so "4g" ends early and is
        // refused.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        pair += 2;
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text = Digits();
    for (const std::size_t place : HyphenPlaces) text.insert(place, 1, '-');
    return text;
}

std::string Guid::Digits() const {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace engine
