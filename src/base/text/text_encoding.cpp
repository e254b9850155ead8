/*
 * Converts between the program's UTF-8 and the bytes of a stored encoding. Encoding to UTF-8
 * copies the bytes unchanged, while the other paths go one character at a time. For UTF-16, two
 * helpers split and join the surrogate pairs.
 */
#include "base/text/text_encoding.hpp"

#include "engine/core/strings.hpp"

namespace ORVIK {
namespace {

constexpr char32_t LastAscii = 0x7F;
constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogateCount = 0x400;
constexpr char32_t FirstPaired = 0x10000;

// From U+10000 up, a character takes two units. U+1F600 leaves 0xF600 after the subtraction, which
// gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
void WriteUtf16(engine::ByteWriter& writer, char32_t codePoint) {
    if (codePoint < FirstPaired) return writer.Write(static_cast<char16_t>(codePoint));
    writer.Write(static_cast<char16_t>(HighSurrogates + (codePoint - FirstPaired) / SurrogateCount));
    writer.Write(static_cast<char16_t>(LowSurrogates + (codePoint - FirstPaired) % SurrogateCount));
}

char32_t ReadUtf16(engine::ByteReader& reader) {
    // A single last byte can't form a unit; it must still be consumed, or the loop in `DecodeText`
    // would never reach the end.
    if (reader.Remaining() == 1) {
        reader.ReadBytes(1);
        return Replacement;
    }
    const char32_t unit = reader.Read<char16_t>();
    // The subtraction is unsigned and wraps for units below 0xD800, so this one comparison passes
    // everything outside 0xD800 to 0xDFFF.
    if (unit - HighSurrogates >= 2 * SurrogateCount) return unit;
    if (unit >= LowSurrogates || reader.Remaining() < 2) return Replacement;
    // Peeks through a copy of the reader, so that a unit which doesn't complete the pair stays
    // unread and is decoded by itself next.
    if (engine::ByteReader(reader).Read<char16_t>() - LowSurrogates >= SurrogateCount) return Replacement;
    return FirstPaired + (unit - HighSurrogates) * SurrogateCount + (reader.Read<char16_t>() - LowSurrogates);
}

}  // namespace

engine::Bytes EncodeText(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return engine::ToBytes(engine::AsBytes(text));
    engine::ByteWriter writer;
    while (!text.empty()) {
        const char32_t codePoint = engine::TakeCodePoint(text);
        if (encoding == TextEncoding::Utf16) {
            WriteUtf16(writer, codePoint);
        } else {
            writer.Write(codePoint <= LastAscii ? static_cast<char>(codePoint) : '?');
        }
    }
    return writer.Take();
}

std::string DecodeText(engine::ByteSpan bytes, TextEncoding encoding) {
    std::string text;
    switch (encoding) {
        case TextEncoding::Utf8:
            for (auto rest = engine::AsText(bytes); !rest.empty();) {
                engine::AppendCodePoint(text, engine::TakeCodePoint(rest));
            }
            break;
        case TextEncoding::Utf16:
            for (engine::ByteReader reader(bytes); !reader.AtEnd();) engine::AppendCodePoint(text, ReadUtf16(reader));
            break;
        case TextEncoding::Ascii:
            for (const std::uint8_t byte : bytes) text += byte <= LastAscii ? static_cast<char>(byte) : '?';
            break;
    }
    // Looked for after decoding, when the mark has the same UTF-8 form whichever Unicode encoding
    // it came from.
    constexpr std::string_view ByteOrderMark = "\uFEFF";
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return text;
}

}  // namespace ORVIK
