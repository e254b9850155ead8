#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

/// The indices of a `Vec2`.
enum Axis : int { AxisX, AxisY };

/// Nine places in a rectangle. Authored as topLeft, top, topRight, left, center, right, bottomLeft, bottom and
/// bottomRight.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How much of the spare room lies to the left of what is aligned, and how much above it: 0, 0.5 or 1.
constexpr Vec2 LeadingShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.0f;
}

/// Distances inward from the edges of a rectangle. Authored as one number, [horizontal, vertical], or
/// [left, top, right, bottom].
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Leading() const { return {left, top}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Margins&) const = default;
};

/// Takes the enumerator's name with a small first letter too.
std::optional<Alignment> ParseAlignment(std::string name);

template <>
struct FieldCodec<Alignment> {
    static void Read(Alignment& target, const Value& value, const ReadContext&);
};

template <>
struct FieldCodec<Margins> {
    static void Read(Margins& target, const Value& value, const ReadContext&);
};

}  // namespace engine
