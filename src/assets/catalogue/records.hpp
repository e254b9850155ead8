#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/bytes.hpp"

namespace VirtualTree {

/// One bundle, as the catalogue describes it.
struct GroupManifest {
    /// Throws `engine::FormatError`, also for a name that is no plain file name: it may come from a server, and becomes
    /// a path that is written and deleted.
    static GroupManifest FromBytes(engine::ByteReader& reader);
    void ToBytes(engine::ByteWriter& writer) const;

    /// "name_crc": the bundle's file on the device and on the server.
    std::string FileName() const;

    bool operator==(const GroupManifest&) const = default;

    std::uint32_t variant = 0;
    std::uint32_t crc = 0;
    std::int64_t size = 0;
    std::string name;
    /// The package has a copy.
    bool embedded = false;
    /// Needed by the launch's first step, and by its second.
    bool beforeCode = false;
    bool beforeGame = false;
    bool isScene = false;
    /// Only these are loaded with it, and not theirs in turn.
    std::vector<std::string> dependencies;
    /// For build tools; not stored.
    std::vector<std::string> assets;
};

/// Where one variant of an asset is.
struct VariantValue {
    /// With its extension.
    std::string assetPath;
    std::string manifestName;
};

/// A variant key and where the file of that variant is.
struct VariantItem {
    std::uint32_t variantKey = 0;
    VariantValue manifestValue;
};

/// The variants of one file.
struct NodeData {
    static NodeData FromBytes(engine::ByteReader& reader);
    void ToBytes(engine::ByteWriter& writer) const;

    /// The first item for the key 0; otherwise the exact match, or else the last fallback, or null.
    const VariantValue* TryGetVariantResult(std::uint32_t globalKey) const;

    std::vector<VariantItem> variants;
};

/// A variant key is eight hexadecimal digits, of which 0 is each one's default.
namespace VariantHelper {

/// The mask of each digit, the lowest first.
inline constexpr std::uint32_t Bits_4 = 0x0000000F;
inline constexpr std::uint32_t Bits_8 = 0x000000F0;
inline constexpr std::uint32_t Bits_12 = 0x00000F00;
inline constexpr std::uint32_t Bits_16 = 0x0000F000;
inline constexpr std::uint32_t Bits_20 = 0x000F0000;
inline constexpr std::uint32_t Bits_24 = 0x00F00000;
inline constexpr std::uint32_t Bits_28 = 0x0F000000;
inline constexpr std::uint32_t Bits_32 = 0xF0000000;
inline constexpr std::array<std::uint32_t, 8> Bits = {Bits_4,  Bits_8,  Bits_12, Bits_16,
                                                      Bits_20, Bits_24, Bits_28, Bits_32};

/// How a variant's value answers the key that the game has activated.
struct Match {
    bool exact;
    /// The value agrees with the key in its low digits and leaves the rest at their defaults.
    bool fallback;
};

Match IsMatch(std::uint32_t globalKey, std::uint32_t variantValue);

}  // namespace VariantHelper

/// A stored count. Throws `engine::FormatError` when the bytes that remain can't hold so many things.
std::int32_t ReadCount(engine::ByteReader& reader);

}  // namespace VirtualTree
