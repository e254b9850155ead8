#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/bytes.hpp"

/// The encoding of a table's cells: little-endian numbers, texts behind their length, arrays behind a 32-bit count.
/// Reading throws `FormatError`.
namespace torvane::TableStream {

/// Whatever is counted takes at least a byte, so a count beyond the bytes that remain is refused.
std::size_t ReadCount(engine::ByteReader& reader);
void WriteCount(engine::ByteWriter& writer, std::size_t count);

void Read(engine::ByteReader& reader, int& value);
void Read(engine::ByteReader& reader, float& value);
/// What is not UTF-8 reads as U+FFFD.
void Read(engine::ByteReader& reader, std::string& value);

void Write(engine::ByteWriter& writer, int value);
void Write(engine::ByteWriter& writer, float value);
void Write(engine::ByteWriter& writer, const std::string& value);

template <class T>
void Read(engine::ByteReader& reader, std::vector<T>& values) {
    values.resize(ReadCount(reader));
    for (T& value : values) Read(reader, value);
}

template <class T>
void Write(engine::ByteWriter& writer, const std::vector<T>& values) {
    WriteCount(writer, values.size());
    for (const T& value : values) Write(writer, value);
}

}  // namespace torvane::TableStream
