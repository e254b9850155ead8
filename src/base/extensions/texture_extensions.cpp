#include "base/extensions/texture_extensions.hpp"

#include <limits>

#include "engine/core/log.hpp"
#include "engine/graphics/command_list.hpp"
#include "engine/graphics/render_texture.hpp"

namespace ORVIK::Extensions {
namespace {

using engine::Bitmap;
using engine::Texture;
using engine::ToInt;
using engine::Vec2i;

TexturePtr NamedLike(const Texture& original, Bitmap pixels) {
    auto texture = std::make_shared<Texture>(std::move(pixels));
    texture->SetName(original.Name());
    return texture;
}

}  // namespace

TexturePtr Resize(const TexturePtr& src, int targetX, int targetY, const engine::Material* material) {
    if (!src) return nullptr;
    if (!material) material = engine::Material::Default("Hidden/Copy").get();
    if (!material) throw std::logic_error("the shader Hidden/Copy is missing");
    const engine::RenderTexture target({targetX, targetY}, 24);
    engine::CommandList("Resize").Blit(*src, &target, *material, 0);
    return NamedLike(*src, target.ReadPixels());
}

TexturePtr Scale(const TexturePtr& src, float scale, const engine::Material* material) {
    if (scale > 1) engine::LogError("Error scale");
    if (scale >= 1) return src;
    if (!src) throw std::invalid_argument("there is no texture to scale");
    const engine::Vec2 size = engine::Vec2(src->Size()) * scale;
    return Resize(src, ToInt(size.x), ToInt(size.y), material);
}

engine::Bytes SafeEncodePNG(const Texture& texture) {
    return texture.ReadPixels().ToPng();
}

TexturePtr CreateTextureFromAtlas(const Texture& mainTexture, engine::Rect rect, int fullWidth, int fullHeight) {
    const Vec2i full(fullWidth, fullHeight);
    if (full != mainTexture.Size()) throw std::invalid_argument("the atlas has another size");
    const Vec2i size = glm::min(Vec2i(ToInt(rect.width), ToInt(rect.height)), full);
    if (size.x <= 0 || size.y <= 0) return nullptr;

    const Bitmap atlas = mainTexture.ReadPixels();
    const Vec2i corner = glm::clamp(Vec2i(ToInt(rect.x), ToInt(rect.y)), Vec2i(0), full);
    Bitmap part(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2i from = glm::min(corner + Vec2i(x, y), full - 1);
            part.At(x, y) = atlas.At(from.x, from.y);
        }
    }
    return std::make_shared<Texture>(std::move(part));
}

Border GetTrimMaxValue(const Texture& texture) {
    const Bitmap pixels = texture.ReadPixels();
    Vec2i lowest(std::numeric_limits<int>::max());
    Vec2i highest(0);
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            if (pixels.At(x, y).a == 0) continue;
            lowest = glm::min(lowest, {x, y});
            highest = glm::max(highest, {x, y});
        }
    }
    return {texture.Height() - 1 - highest.y, lowest.y, lowest.x, texture.Width() - 1 - highest.x};
}

TexturePtr TrimCustom(const Texture& src, int up, int down, int left, int right) {
    Border cut{.up = up, .down = down, .left = left, .right = right};
    const Border clear = GetTrimMaxValue(src);
    for (const auto side : {&Border::up, &Border::down, &Border::left, &Border::right}) {
        if (cut.*side == -1) cut.*side = clear.*side;
    }
    const std::int64_t width = std::int64_t{src.Width()} - cut.left - cut.right;
    const std::int64_t height = std::int64_t{src.Height()} - cut.up - cut.down;
    // A fully transparent picture trimmed to its content from below or the left has nothing to keep.
    const auto nothingShows = std::numeric_limits<int>::max();
    if ((down == -1 && cut.down == nothingShows) || (left == -1 && cut.left == nothingShows)) return nullptr;
    // Every other window must lie within the picture: outside it there are no pixels to take.
    if (width <= 0 || height <= 0 || cut.up < 0 || cut.down < 0 || cut.left < 0 || cut.right < 0) {
        throw std::invalid_argument(fmt::format("a cut of {} {} {} {} leaves the {}x{} picture", cut.up, cut.down,
                                                cut.left, cut.right, src.Width(), src.Height()));
    }
    return NamedLike(src, src.ReadPixels().Cut({cut.left, cut.down}, Vec2i(width, height)));
}

engine::Rect BestFit(const Texture& texture, float width, float height, float scale, bool isRotate) {
    const engine::Vec2 size = texture.Size();
    const float aspect = isRotate ? size.y / size.x : size.x / size.y;
    const bool heightLimits = width <= 0 || (height > 0 && width / height >= aspect);
    const float fittedWidth = heightLimits ? height * scale * aspect : width * scale;
    const float fittedHeight = heightLimits ? height * scale : fittedWidth / aspect;
    return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

std::vector<TexturePtr> ToTextureArray(std::span<const std::shared_ptr<engine::Asset>> list) {
    std::vector<TexturePtr> textures;
    for (const auto& asset : list) textures.push_back(std::dynamic_pointer_cast<Texture>(asset));
    return textures;
}

}  // namespace ORVIK::Extensions
