#include "render/spritesheet/adapters.hpp"

#include "engine/canvas/ui_rect.hpp"
#include "engine/core/log.hpp"

namespace OVLibraryDynamicTexture {

using engine::UiRect;
using engine::Vec2;

Vec2 ImageAdapter::TargetPos() {
    return DataTarget().Owner().Require<UiRect>().AnchoredPosition();
}

void ImageAdapter::SetSprite(const std::shared_ptr<engine::Sprite>& sprite, bool isSetNativeSize) {
    DataTarget().SetSprite(sprite);
    if (sprite && isSetNativeSize) {
        const auto& sheet = holder->DynamicTextureAsset();
        const auto entry = sheet ? sheet->GetSpriteInfo(holder->SpriteName()) : nullptr;
        if (!entry) return;
        if (entry->originWidth == 0 || entry->originHeight == 0) {
            engine::LogError(holder->Owner().Name() + "  SetSprite Failed: size == 0");
        }
        holder->Owner().Require<UiRect>().SetSizeDelta(Vec2(entry->originWidth, entry->originHeight));
    }
    holder->ApplyOffsetIfWanted();
}

Vec2 TextureViewAdapter::TargetPos() {
    return DataTarget().Owner().Require<UiRect>().AnchoredPosition();
}

void TextureViewAdapter::SetTexture(const std::shared_ptr<engine::Texture>& tex, bool isSetNativeSize) {
    DataTarget().SetTexture(tex);
    if (tex && isSetNativeSize) {
        UiRect& rect = holder->Owner().Require<UiRect>();
        if (!holder->useOriginSize) {
            rect.SetSize(Vec2(tex->Size()));
        } else {
            rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
            if (const auto& sheet = holder->DynamicTextureAsset()) {
                // A sheet that says 0 has the entries' default.
                const float pixelsPerUnit = sheet->pixelsPerUnit == 0 ? 100 : sheet->pixelsPerUnit;
                rect.SetSizeDelta(100 / pixelsPerUnit * sheet->CurrentSize() * sheet->texSizeScale);
            }
        }
    }
    holder->ApplyOffsetIfWanted();
}

void MeshMaterialAdapter::SetTexture(const std::shared_ptr<engine::Texture>& tex, bool) {
    constexpr int NarrowestKept = 128;
    const auto& materials = DataTarget().SharedMaterials();
    if (holder->materialIndex < 0 || holder->materialIndex >= std::ssize(materials)) return;
    const auto& material = materials[static_cast<std::size_t>(holder->materialIndex)];
    if (!material || (tex && material->MainTexture() == tex && tex->Width() >= NarrowestKept)) return;
    material->SetTexture(mainTextureId, tex);
}

void WorldSpriteAdapter::SetSprite(const std::shared_ptr<engine::Sprite>& sprite, bool isSetNativeSize) {
    engine::SpriteRenderer& renderer = DataTarget();
    const Vec2 size = renderer.Size();
    renderer.SetSprite(sprite);
    renderer.SetSize(size);
    if (const auto& sheet = holder->DynamicTextureAsset(); sheet && sprite && isSetNativeSize) {
        renderer.GetTransform().SetLocalScale(engine::Vec3(holder->applyOffset ? 1 : sheet->texSizeScale));
    }
    holder->ApplyOffsetIfWanted();
}

}  // namespace OVLibraryDynamicTexture
