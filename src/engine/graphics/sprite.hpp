#pragma once

#include <memory>

#include "engine/graphics/texture.hpp"

namespace engine {

/// A region of a texture that is shown as one picture. Lengths are in the texture's pixels.
class Sprite final : public Asset {
public:
    static void Describe(Fields<Sprite>& fields) {
        fields.Add("texture", &Sprite::texture).Add("rect", &Sprite::rect).Add("pivot", &Sprite::pivot);
        fields.Add("border", &Sprite::border).Add("pixelsPerUnit", &Sprite::pixelsPerUnit);
    }

    Sprite() = default;
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 100,
           Vec4 border = Vec4(0))
        : texture(std::move(texture)), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit), border(border) {}

    /// The region in texture coordinates, from 0 to 1.
    Rect UvRect() const;

    std::shared_ptr<Texture> texture;
    /// From the texture's bottom left corner.
    Rect rect;
    /// As a share of the region.
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;
    /// What doesn't stretch when it is sliced: left, bottom, right, top.
    Vec4 border{0};
};

}  // namespace engine
