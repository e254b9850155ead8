#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/bytes.hpp"

namespace ORVIK::IO {

/// A decimal number as it is stored: three words of magnitude, and one of scale and sign.
struct Decimal {
    bool operator==(const Decimal&) const = default;

    std::array<std::uint32_t, 4> words{};
};

/// Nothing, or a value of one of the types that have a tag.
using TaggedValue = std::variant<std::monostate, bool, std::uint8_t, std::int8_t, char32_t, std::int16_t, std::uint16_t,
                                 std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, Decimal,
                                 std::string, engine::Bytes, std::u32string>;

/// Single values in binary, each behind the name of its type. Characters are stored as UTF-8.
namespace IOUtils {

/// Throws `std::invalid_argument` for nothing.
void Write(engine::ByteWriter& writer, const TaggedValue& value);
/// An unknown tag gives nothing, and no more is read. Throws `engine::FormatError` for a value that is cut short.
TaggedValue ReadObject(engine::ByteReader& reader);

}  // namespace IOUtils
}  // namespace ORVIK::IO
