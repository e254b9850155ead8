#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/bytes.hpp"
#include "engine/core/color.hpp"

namespace engine {

/// A colour in four bytes, with straight alpha.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Clamps and rounds.
    static Color32 From(Color color) {
        const Vec4 scaled = glm::clamp(color.ToVec4(), 0.0f, 1.0f) * 255.0f + 0.5f;
        return {ToInt<std::uint8_t>(scaled.r), ToInt<std::uint8_t>(scaled.g), ToInt<std::uint8_t>(scaled.b),
                ToInt<std::uint8_t>(scaled.a)};
    }
    Color ToColor() const { return Color::FromVec4(Vec4(r, g, b, a) / 255.0f); }

    bool operator==(const Color32&) const = default;
};

/// A picture in memory. As everywhere in the engine, (0, 0) is the bottom left corner.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2i size, Color32 fill = {0, 0, 0, 0});

    /// These two throw `FormatError`.
    static Bitmap FromPng(ByteSpan png);
    static Vec2i SizeOfPng(ByteSpan png);
    /// Decodes a PNG at most `rows` rows at a time, so that a large picture never lies in memory whole, and hands each
    /// band over with the row, counted from the bottom, where it begins; the top band comes first. Throws
    /// `FormatError`, possibly after some bands have been handed over.
    static void ReadPngBands(ByteSpan png, int rows, const std::function<void(Bitmap& band, int firstRow)>& take);
    Bytes ToPng(bool withAlpha = true) const;

    Vec2i Size() const { return size; }
    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    /// Row by row, the bottom one first.
    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }

    /// Replaces the pixels under the other picture; what falls outside is dropped.
    void Paste(const Bitmap& other, Vec2i corner);
    /// What lies outside this picture is clear.
    Bitmap Cut(Vec2i corner, Vec2i cutSize) const;

    bool operator==(const Bitmap&) const = default;

private:
    Vec2i size{0};
    std::vector<Color32> pixels;
};

}  // namespace engine
