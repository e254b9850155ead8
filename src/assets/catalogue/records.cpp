#include "assets/catalogue/records.hpp"

#include <bit>

#include "assets/settings/addressable_log.hpp"

namespace VirtualTree {
namespace {

constexpr char GroupTerminator = '+';

bool IsPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    return name.find_first_of("/\\\0"sv) == std::string_view::npos && name.find("..") == std::string_view::npos;
}

}  // namespace

std::int32_t ReadCount(engine::ByteReader& reader) {
    const auto count = reader.Read<std::int32_t>();
    if (count < 0 || std::cmp_greater(count, reader.Remaining())) throw engine::FormatError("Error Bytes Parsing");
    return count;
}

GroupManifest GroupManifest::FromBytes(engine::ByteReader& reader) {
    GroupManifest group{
        .variant = reader.Read<std::uint32_t>(),
        .crc = reader.Read<std::uint32_t>(),
        .size = reader.Read<std::int64_t>(),
        .name = reader.ReadString(),
        .embedded = reader.Read<bool>(),
        .beforeCode = reader.Read<bool>(),
        .beforeGame = reader.Read<bool>(),
        .isScene = reader.Read<bool>(),
    };
    if (!IsPlainFileName(group.name)) throw engine::FormatError("a group's name is a path: " + group.name);
    // The sizes of a batch are added up, which must not overflow.
    if (group.size < 0 || group.size > std::numeric_limits<std::uint32_t>::max()) {
        throw engine::FormatError("a group has an impossible size: " + group.name);
    }
    for (auto left = ReadCount(reader); left > 0; --left) group.dependencies.push_back(reader.ReadString());
    if (reader.Read<char>() != GroupTerminator) ORVIK::Addressable::Logger::Error("Error Format {}", group.name);
    return group;
}

void GroupManifest::ToBytes(engine::ByteWriter& writer) const {
    writer.Write(variant);
    writer.Write(crc);
    writer.Write(size);
    writer.WriteString(name);
    for (const bool flag : {embedded, beforeCode, beforeGame, isScene}) writer.Write(flag);
    writer.Write(static_cast<std::int32_t>(dependencies.size()));
    for (const std::string& dependency : dependencies) writer.WriteString(dependency);
    writer.Write(GroupTerminator);
}

std::string GroupManifest::FileName() const {
    return fmt::format("{}_{}", name, crc);
}

NodeData NodeData::FromBytes(engine::ByteReader& reader) {
    NodeData data;
    for (auto left = ReadCount(reader); left > 0; --left) {
        VariantItem& item = data.variants.emplace_back();
        item.variantKey = reader.Read<std::uint32_t>();
        item.manifestValue.assetPath = reader.ReadString();
        item.manifestValue.manifestName = reader.ReadString();
    }
    return data;
}

void NodeData::ToBytes(engine::ByteWriter& writer) const {
    writer.Write(static_cast<std::int32_t>(variants.size()));
    for (const auto& [key, value] : variants) {
        writer.Write(key);
        writer.WriteString(value.assetPath);
        writer.WriteString(value.manifestName);
    }
}

const VariantValue* NodeData::TryGetVariantResult(std::uint32_t globalKey) const {
    const VariantValue* result = nullptr;
    for (const auto& [key, value] : variants) {
        const auto [exact, fallback] = VariantHelper::IsMatch(globalKey, key);
        if (exact || globalKey == 0) return &value;
        if (fallback) result = &value;
    }
    return result;
}

VariantHelper::Match VariantHelper::IsMatch(std::uint32_t globalKey, std::uint32_t variantValue) {
    if (globalKey == variantValue) return {true, true};
    // From the lowest digit in which the two differ upward, the value must leave every digit at its default.
    bool differs = false;
    for (const std::uint32_t mask : Bits) {
        differs = differs || (globalKey & mask) != (variantValue & mask);
        if (differs && (variantValue & mask) != 0) return {false, false};
    }
    return {false, true};
}

}  // namespace VirtualTree
