/*
 * Stores a `TaggedValue` as the name of its type followed by the value, and reads it back. `Write`
 * takes the name from `Tags` by the index of the held alternative, and `ReadTagged` searches the
 * same table to learn which type to read. `WriteValue` and `ReadValue` branch on the type in the
 * same way, so a change to one needs its counterpart in the other.
 */
#include "base/io/io_utils.hpp"

#include <algorithm>
#include <bit>

#include "engine/core/strings.hpp"

namespace ORVIK::IO::IOUtils {
namespace {

using engine::ByteReader;
using engine::ByteWriter;

/// In the order of the alternatives.
constexpr std::array<std::string_view, std::variant_size_v<TaggedValue>> Tags = {
    "",     "bool",  "byte",  "sbyte",  "char",    "short",  "ushort", "int",   "uint",
    "long", "ulong", "float", "double", "decimal", "string", "byte[]", "char[]"};

template <class T>
void WriteValue(ByteWriter& writer, const T& value) {
    if constexpr (std::is_same_v<T, char32_t>) {
        std::string text;
        engine::AppendCodePoint(text, value);
        writer.WriteBytes(engine::AsBytes(text));
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.WriteString(value);
    } else if constexpr (std::ranges::range<T>) {
        // Counts elements and not bytes: a `char[]` of just "é" is a count of 1 and then two
        // bytes.
        writer.Write(static_cast<std::int32_t>(value.size()));
        for (const auto element : value) WriteValue(writer, element);
    } else {
        writer.Write(value);
    }
}

char32_t ReadCharacter(ByteReader& reader) {
    const auto lead = reader.Read<std::uint8_t>();
    std::string encoded(1, static_cast<char>(lead));
    // The leading ones of the first byte give the length: 0xE4 has three, so two more bytes
    // follow. An ASCII byte has none, and the clamp turns -1 into 0.
    encoded += engine::AsText(reader.ReadBytes(static_cast<std::size_t>(std::clamp(std::countl_one(lead) - 1, 0, 3))));
    std::string_view text = encoded;
    return engine::TakeCodePoint(text);
}

template <class T>
T ReadValue(ByteReader& reader) {
    if constexpr (std::is_same_v<T, char32_t>) {
        return ReadCharacter(reader);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return reader.ReadString();
    } else if constexpr (std::ranges::range<T>) {
        T elements;
        // Nothing is reserved for the count, so one that exceeds the data meets the reader's end
        // before it can cause a huge allocation.
        const auto count = reader.Read<std::int32_t>();
        if (count < 0) throw engine::FormatError("a count is negative");
        while (std::ssize(elements) < count) elements.push_back(ReadValue<typename T::value_type>(reader));
        return elements;
    } else {
        return reader.Read<T>();
    }
}

template <std::size_t Index = 1>
TaggedValue ReadTagged(std::string_view tag, ByteReader& reader) {
    if constexpr (Index == Tags.size()) {
        return {};
    } else {
        // Each step compares one tag, so the index that matches also names the alternative to read
        // at compile time.
        if (tag != Tags[Index]) return ReadTagged<Index + 1>(tag, reader);
        return ReadValue<std::variant_alternative_t<Index, TaggedValue>>(reader);
    }
}

}  // namespace

void Write(ByteWriter& writer, const TaggedValue& value) {
    if (std::holds_alternative<std::monostate>(value)) throw std::invalid_argument("there is no value to write");
    writer.WriteString(Tags[value.index()]);
    std::visit([&](const auto& held) { WriteValue(writer, held); }, value);
}

TaggedValue ReadObject(ByteReader& reader) {
    return ReadTagged(reader.ReadString(), reader);
}

}  // namespace ORVIK::IO::IOUtils
