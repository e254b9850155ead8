/*
 * Keeps a picture as packed PNG bytes or as plain pixels, and reads the PNG as long as there is
 * one. Changing the picture turns it into plain pixels for good.
 */
#include "engine/graphics/texture.hpp"

#include "engine/resources/asset_type.hpp"

namespace engine {
namespace {
const RegisterAssets<Texture> registration;
}

Texture::Texture(Bitmap given, TextureFilter filter) : size(given.Size()), filter(filter), pixels(std::move(given)) {}

void Texture::OnLoaded(ByteSpan payload) {
    size = Bitmap::SizeOfPng(payload);
    png = ToBytes(payload);
}

Bitmap Texture::ReadPixels() const {
    return png.empty() ? pixels : Bitmap::FromPng(png);
}

void Texture::SetPixels(Bitmap value) {
    size = value.Size();
    pixels = std::move(value);
    png = {};
    gpu.Reset();
    ++revision;
}

void Texture::Paste(const Bitmap& part, Vec2i corner) {
    if (!png.empty()) SetPixels(ReadPixels());
    pixels.Paste(part, corner);
    ++revision;
    const Vec2i rows = glm::clamp(Vec2i(corner.y, corner.y + part.Size().y), 0, size.y);
    // Equal ends mean that no row is stale. Otherwise the range grows to span both: 2 to 5 and 8
    // to 10 become 2 to 10.
    staleRows = staleRows.x == staleRows.y ? rows : Vec2i(std::min(staleRows.x, rows.x), std::max(staleRows.y, rows.y));
}

}  // namespace engine
