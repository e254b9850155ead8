#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

static_assert(std::endian::native == std::endian::little, "every file format here is little-endian");

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(ByteSpan bytes) {
    return {bytes.begin(), bytes.end()};
}

std::uint32_t Crc32(ByteSpan bytes, std::uint32_t soFar = 0);

/// Bytes that don't hold what their format promises.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

template <class T>
concept PlainData = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

/// Builds little-endian binary data. Lengths are written seven bits at a time, the lowest first.
class ByteWriter {
public:
    template <PlainData T>
    void Write(const T& value) {
        WriteBytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }

    /// The count and then the elements.
    template <PlainData T>
    void WriteArray(std::span<const T> values) {
        WriteLength(values.size());
        WriteBytes({reinterpret_cast<const std::uint8_t*>(values.data()), values.size_bytes()});
    }

    void WriteBytes(ByteSpan more);
    void WriteLength(std::size_t length);
    /// The length in bytes and then the UTF-8.
    void WriteString(std::string_view text) { WriteArray(AsBytes(text)); }

    const Bytes& Data() const { return bytes; }
    Bytes Take() { return std::move(bytes); }

private:
    Bytes bytes;
};

/// Reads what a `ByteWriter` wrote, from bytes that it doesn't own and doesn't trust: it throws `FormatError` rather
/// than read past their end.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : rest(bytes) {}

    template <PlainData T>
    T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<std::uint8_t>() != 0;
        } else {
            T value;
            std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
            return value;
        }
    }

    template <PlainData T>
    std::vector<T> ReadArray() {
        const ByteSpan source = ReadBytes(ReadLength() * sizeof(T));
        std::vector<T> values(source.size() / sizeof(T));
        if (!source.empty()) std::memcpy(values.data(), source.data(), source.size());
        return values;
    }

    ByteSpan ReadBytes(std::size_t count);
    /// A length or a count of things that take at least a byte each, so never more than the bytes that remain.
    std::size_t ReadLength();
    /// A length of bytes that may go on past these, as of a payload that is read from elsewhere.
    std::uint64_t ReadOuterLength();
    std::string ReadString() { return std::string(AsText(ReadBytes(ReadLength()))); }

    std::size_t Remaining() const { return rest.size(); }
    bool AtEnd() const { return rest.empty(); }

private:
    ByteSpan rest;
};

}  // namespace engine
