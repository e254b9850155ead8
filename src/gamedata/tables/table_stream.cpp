/*
 * Encodes and decodes counts and single cells, the pieces from which the row and array templates
 * build whole tables.
 */
#include "gamedata/tables/table_stream.hpp"

#include "engine/core/strings.hpp"

namespace torvane::TableStream {

std::size_t ReadCount(engine::ByteReader& reader) {
    const auto count = reader.Read<std::int32_t>();
    if (count < 0) throw engine::FormatError("a count is negative");
    // Callers resize to the count before they read an element, so a count of 1000 with 12 bytes
    // left must fail here, ahead of the allocation.
    if (static_cast<std::size_t>(count) > reader.Remaining()) {
        throw engine::FormatError("a count reaches past the end of the data");
    }
    return static_cast<std::size_t>(count);
}

void WriteCount(engine::ByteWriter& writer, std::size_t count) {
    // The count must fit a signed 32-bit integer for `ReadCount` to give it back.
    writer.Write(static_cast<std::int32_t>(count));
}

void Read(engine::ByteReader& reader, int& value) {
    value = reader.Read<std::int32_t>();
}

void Read(engine::ByteReader& reader, float& value) {
    value = reader.Read<float>();
}

void Read(engine::ByteReader& reader, std::string& value) {
    value.clear();
    // A lone 0xFF byte becomes the three bytes of U+FFFD, so a text can come out longer than it
    // was stored.
    std::string_view rest = engine::AsText(reader.ReadBytes(reader.ReadLength()));
    while (!rest.empty()) engine::AppendCodePoint(value, engine::TakeCodePoint(rest));
}

void Write(engine::ByteWriter& writer, int value) {
    writer.Write<std::int32_t>(value);
}

void Write(engine::ByteWriter& writer, float value) {
    writer.Write(value);
}

void Write(engine::ByteWriter& writer, const std::string& value) {
    writer.WriteString(value);
}

}  // namespace torvane::TableStream
