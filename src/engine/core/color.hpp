#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.hpp"

namespace engine {

/// Channels from 0 to 1, with straight alpha. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// "#" and 3, 4, 6 or 8 hexadecimal digits, or one of the basic HTML colour names.
    static std::optional<Color> Parse(std::string_view text);
    static constexpr Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float by) { return {x.r * by, x.g * by, x.b * by, x.a * by}; }
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
}  // namespace Colors

}  // namespace engine
