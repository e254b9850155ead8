/*
 * Encodes and decodes binary data with variable-length sizes, the reader shrinking its view from
 * the front as it goes.
 */
#include "engine/core/bytes.hpp"

#include <zlib.h>

namespace engine {

std::uint32_t Crc32(ByteSpan bytes, std::uint32_t soFar) {
    // For a null pointer zlib returns its initial value, which would lose the running checksum.
    return bytes.empty() ? soFar : static_cast<std::uint32_t>(crc32_z(soFar, bytes.data(), bytes.size()));
}

void ByteWriter::WriteBytes(ByteSpan more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

void ByteWriter::WriteLength(std::size_t length) {
    // The high bit marks that more bytes follow: 300 becomes 0xAC, 0x02.
    for (; length >= 0x80; length >>= 7) bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
    bytes.push_back(static_cast<std::uint8_t>(length));
}

ByteSpan ByteReader::ReadBytes(std::size_t count) {
    if (count > rest.size()) throw FormatError("the data ends too early");
    const ByteSpan taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

std::size_t ByteReader::ReadLength() {
    const std::uint64_t length = ReadOuterLength();
    // Checked before callers allocate or slice by it.
    if (length > rest.size()) throw FormatError("a length reaches past the end of the data");
    return static_cast<std::size_t>(length);
}

std::uint64_t ByteReader::ReadOuterLength() {
    std::uint64_t length = 0;
    // Five bytes at most, shifts 0 to 28, so a run of continuation bytes ends in an error.
    for (int shift = 0; shift < 35; shift += 7) {
        const auto byte = Read<std::uint8_t>();
        length |= std::uint64_t{byte & 0x7Fu} << shift;
        if (byte < 0x80) return length;
    }
    throw FormatError("a length has too many bytes");
}

}  // namespace engine
