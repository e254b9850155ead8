/*
 * Reuses a render texture of the same description when the pool holds the only reference to it,
 * and makes a new one otherwise.
 */
#include "engine/graphics/texture_pool.hpp"

#include "engine/core/global.hpp"

namespace engine {
namespace {
constexpr int LongestIdle = 3;
}

std::shared_ptr<RenderTexture> TexturePool::Take(TextureDescription description) {
    description.size = glm::max(description.size, 1);
    for (Entry& entry : entries) {
        if (entry.texture.use_count() > 1 || entry.texture->Description() != description) continue;
        entry.idlePictures = 0;
        return entry.texture;
    }
    return entries.emplace_back(Entry{std::make_shared<RenderTexture>(description)}).texture;
}

void TexturePool::Trim() {
    // Textures that are lent out age too. Erasing such an entry ends only the pool's share, and
    // the borrower's pointer keeps the texture alive.
    for (Entry& entry : entries) ++entry.idlePictures;
    std::erase_if(entries, [](const Entry& entry) { return entry.idlePictures > LongestIdle; });
}

TexturePool& PooledTextures() {
    return Global<TexturePool>();
}

}  // namespace engine
