#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A 128-bit identifier, its bytes in the order in which they are written.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    /// A random one (version 4), independent of the game's seed.
    static Guid New();
    /// Takes 32 hexadecimal digits, bare or grouped 8-4-4-4-12, the latter also in braces or parentheses.
    static std::optional<Guid> Parse(std::string_view text);

    /// Lower case, grouped with hyphens.
    std::string ToString() const;
    /// Lower case, the digits alone.
    std::string Digits() const;

    auto operator<=>(const Guid&) const = default;
};

}  // namespace engine
