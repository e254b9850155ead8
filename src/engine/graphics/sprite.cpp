/*
 * Turns a sprite's pixel rectangle into texture coordinates.
 */
#include "engine/graphics/sprite.hpp"

#include "engine/resources/asset_type.hpp"

namespace engine {
namespace {
const RegisterAssets<Sprite> registration;
}

Rect Sprite::UvRect() const {
    if (!texture) return {0, 0, 1, 1};
    // A size below 1, as in an empty texture, must not become a divisor of 0.
    const Vec2 size = glm::max(texture->Size(), 1);
    return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

}  // namespace engine
