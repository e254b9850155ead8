#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <ranges>
#include <vector>

#include "engine/core/bytes.hpp"
#include "engine/graphics/bitmap.hpp"

namespace ORVIK {

class IBinaryStreamData {
public:
    virtual ~IBinaryStreamData() = default;
    virtual void ToBytes(engine::ByteWriter& writer) const = 0;
    virtual void FromBytes(engine::ByteReader& reader) = 0;
};

class IBinaryData {
public:
    virtual ~IBinaryData() = default;
    virtual engine::Bytes ToBytes() const = 0;
    virtual void FromBytes(engine::ByteSpan data) = 0;
};

class IBinarySerializable : public IBinaryStreamData, public IBinaryData {
public:
    using IBinaryData::FromBytes;
    using IBinaryData::ToBytes;
    using IBinaryStreamData::FromBytes;
    using IBinaryStreamData::ToBytes;
};

/// The pieces of hand-written binary records. Geometry and colours are their members in order; blocks and lists come
/// after a 32-bit count. The readers throw `engine::FormatError`.
namespace BinaryExtensions {

using engine::ByteReader;
using engine::ByteWriter;

template <class T>
concept RectOrColor =
    std::same_as<T, engine::Rect> || std::same_as<T, engine::Color> || std::same_as<T, engine::Color32>;

template <RectOrColor T>
void WriteTo(const T& value, ByteWriter& writer) {
    writer.Write(value);
}

template <glm::length_t Length>
void WriteTo(const glm::vec<Length, float>& vector, ByteWriter& writer) {
    for (glm::length_t i = 0; i < Length; ++i) writer.Write(vector[i]);
}

inline void WriteTo(engine::ByteSpan bytes, ByteWriter& writer) {
    writer.Write(static_cast<std::int32_t>(bytes.size()));
    writer.WriteBytes(bytes);
}

/// Without an action it writes an empty list.
template <std::ranges::sized_range Range>
void WriteTo(const Range& items, ByteWriter& writer,
             const std::function<void(const std::ranges::range_value_t<Range>&, ByteWriter&)>& action) {
    writer.Write(static_cast<std::int32_t>(action ? std::ranges::size(items) : 0));
    if (!action) return;
    for (const auto& item : items) action(item, writer);
}

template <std::ranges::sized_range Range>
requires std::derived_from<std::ranges::range_value_t<Range>, IBinaryStreamData>
void WriteTo(const Range& items, ByteWriter& writer) {
    WriteTo(items, writer, &IBinaryStreamData::ToBytes);
}

inline engine::Rect ReadRect(ByteReader& reader) {
    return reader.Read<engine::Rect>();
}

inline engine::Vec2 ReadVector2(ByteReader& reader) {
    return {reader.Read<float>(), reader.Read<float>()};
}

inline engine::Vec4 ReadVector4(ByteReader& reader) {
    return reader.Read<engine::Color>().ToVec4();
}

inline engine::Color ReadColor(ByteReader& reader) {
    return reader.Read<engine::Color>();
}

inline engine::Color32 ReadColor32(ByteReader& reader) {
    return reader.Read<engine::Color32>();
}

/// Fewer than the length says when the data ends first.
inline engine::Bytes ReadBytes(ByteReader& reader) {
    const auto length = static_cast<std::size_t>(std::max(reader.Read<std::int32_t>(), 0));
    return engine::ToBytes(reader.ReadBytes(std::min(length, reader.Remaining())));
}

/// Grows as it reads, so that a forged count runs into the end of the data and not out of memory.
template <std::invocable<ByteReader&> Action>
auto ReadList(ByteReader& reader, Action action) {
    const auto count = reader.Read<std::int32_t>();
    if (count < 0) throw engine::FormatError("a count is negative");
    std::vector<std::invoke_result_t<Action&, ByteReader&>> items;
    while (std::ssize(items) < count) items.push_back(action(reader));
    return items;
}

template <std::derived_from<IBinaryStreamData> T>
std::vector<T> ReadList(ByteReader& reader) {
    return ReadList(reader, [](ByteReader& source) {
        T item;
        static_cast<IBinaryStreamData&>(item).FromBytes(source);
        return item;
    });
}

/// An array is stored as a list is.
template <class... T, class... Action>
auto ReadArray(ByteReader& reader, Action... action) {
    return ReadList<T...>(reader, action...);
}

}  // namespace BinaryExtensions
}  // namespace ORVIK
