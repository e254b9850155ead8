#include "engine/graphics/render_texture.hpp"

namespace engine {

RenderTexture::RenderTexture(const TextureDescription& wanted) : description(wanted) {
    size = description.size = glm::max(wanted.size, 1);
    filter = description.filter;
}

void RenderTexture::Release() {
    color = {};
    depth = {};
}

}  // namespace engine
