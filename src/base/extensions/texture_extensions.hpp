#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/material.hpp"
#include "engine/graphics/texture.hpp"

namespace ORVIK::Extensions {

using TexturePtr = std::shared_ptr<engine::Texture>;

/// Draws it at that size, through the material if there is one, and reads it back. Null for null.
TexturePtr Resize(const TexturePtr& src, int targetX, int targetY, const engine::Material* material = nullptr);
/// Only shrinks: from 1 up it gives `src` itself, and above 1 logs an error.
TexturePtr Scale(const TexturePtr& src, float scale, const engine::Material* material = nullptr);
engine::Bytes SafeEncodePNG(const engine::Texture& texture);

/// Beyond the atlas its last row or column repeats. Null for an empty part. Throws `std::invalid_argument` when the
/// full size isn't the atlas's.
TexturePtr CreateTextureFromAtlas(const engine::Texture& mainTexture, engine::Rect rect, int fullWidth, int fullHeight);

/// Rows and columns, counted from each side.
struct Border {
    bool operator==(const Border&) const = default;

    int up;
    int down;
    int left;
    int right;
};

/// The wholly clear border. Of a clear texture, `down` and `left` are the largest integer.
Border GetTrimMaxValue(const engine::Texture& texture);
/// A side of -1 cuts the clear border there. Null for a clear texture trimmed so from below or the left; any other
/// window that leaves the texture, or keeps nothing of it, is refused.
TexturePtr TrimCustom(const engine::Texture& src, int up, int down, int left, int right);

/// The texture's shape, fitted into the box, scaled and centred.
engine::Rect BestFit(const engine::Texture& texture, float width, float height, float scale = 1, bool isRotate = false);
/// Null in the place of each asset that is no texture.
std::vector<TexturePtr> ToTextureArray(std::span<const std::shared_ptr<engine::Asset>> list);

}  // namespace ORVIK::Extensions
