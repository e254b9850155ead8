/*
 * Keeps a render texture's description valid and its memory replaceable, and reads its pixels back
 * with the alpha divided out.
 */
#include "engine/graphics/render_texture.hpp"

#include "engine/graphics/device.hpp"

namespace engine {

RenderTexture::RenderTexture(const TextureDescription& wanted) : description(wanted) {
    size = description.size = glm::max(wanted.size, 1);
    filter = description.filter;
}

Bitmap RenderTexture::ReadPixels() const {
    Bitmap bitmap = Device().ReadPixels(*this);
    for (Color32& pixel : bitmap.Pixels()) {
        // Alpha 0 would divide by zero, and 255 changes nothing. A channel of 64 at alpha 128
        // comes back as about 128.
        if (pixel.a == 0 || pixel.a == 255) continue;
        const Color color = pixel.ToColor();
        pixel = Color32::From((color * (1 / color.a)).WithAlpha(color.a));
    }
    return bitmap;
}

void RenderTexture::Release() {
    color = {};
    depth = {};
    ++revision;
}

void Reallocate(std::shared_ptr<RenderTexture>& texture, TextureDescription description) {
    // Clamped as in the constructor; otherwise a wanted side of 0 would never match and the
    // texture would be remade on each call.
    description.size = glm::max(description.size, 1);
    if (!texture || texture->Description() != description) texture = std::make_shared<RenderTexture>(description);
}

}  // namespace engine
