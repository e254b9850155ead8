#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/render_texture.hpp"

namespace engine {

/// Lends render textures for a part of a frame. A texture is back in the pool as soon as nobody else holds it, and
/// still shows whatever was last drawn into it.
class TexturePool {
public:
    std::shared_ptr<RenderTexture> Take(TextureDescription description);
    /// Call it after each picture: it frees what the last few didn't need, such as the sizes from before a resize.
    void Trim();

    std::size_t Count() const { return entries.size(); }

private:
    /// A pooled texture, with the number of pictures that have passed without a use.
    struct Entry {
        std::shared_ptr<RenderTexture> texture;
        int idlePictures = 0;
    };

    std::vector<Entry> entries;
};

TexturePool& PooledTextures();

}  // namespace engine
