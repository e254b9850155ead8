/*
 * Puts a holder's sprite or texture on its drawing component and, when native size is asked for,
 * resizes or scales the object to suit. The image, raw image and world sprite adapters finish by
 * calling back into the holder to apply its offset, which comes last because it depends on the
 * object's scale. The mesh adapter only swaps a material's texture.
 */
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
        const auto& sheet = dynamicScript->DynamicTextureAsset();
        const auto entry = sheet ? sheet->GetSpriteInfo(dynamicScript->SpriteName()) : nullptr;
        if (!entry) return;
        if (entry->originWidth == 0 || entry->originHeight == 0) {
            engine::LogError(dynamicScript->Owner().Name() + "  SetSprite Failed: size == 0");
        }
        dynamicScript->Owner().Require<UiRect>().SetSizeDelta(Vec2(entry->originWidth, entry->originHeight));
    }
    dynamicScript->ApplyOffsetIfWanted();
}

Vec2 TextureViewAdapter::TargetPos() {
    return DataTarget().Owner().Require<UiRect>().AnchoredPosition();
}

void TextureViewAdapter::SetTexture(const std::shared_ptr<engine::Texture>& tex, bool isSetNativeSize) {
    DataTarget().SetTexture(tex);
    if (tex && isSetNativeSize) {
        UiRect& rect = dynamicScript->Owner().Require<UiRect>();
        if (!dynamicScript->useOriginSize) {
            rect.SetSize(Vec2(tex->Size()));
        } else {
            rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
            if (const auto& sheet = dynamicScript->DynamicTextureAsset()) {
                // A sheet that says 0 has the entries' default.
                const float pixelsPerUnit = sheet->pixelsPerUnit == 0 ? 100 : sheet->pixelsPerUnit;
                // With 50 pixels per unit, a current size of 64 by 32 and a texture scale of 2,
                // the result is 256 by 128.
                rect.SetSizeDelta(100 / pixelsPerUnit * sheet->CurrentSize() * sheet->texSizeScale);
            }
        }
    }
    dynamicScript->ApplyOffsetIfWanted();
}

void MeshMaterialAdapter::SetTexture(const std::shared_ptr<engine::Texture>& tex, bool) {
    constexpr int NarrowestKept = 128;
    const auto& materials = DataTarget().SharedMaterials();
    if (dynamicScript->materialIndex < 0 || dynamicScript->materialIndex >= std::ssize(materials)) return;
    const auto& material = materials[static_cast<std::size_t>(dynamicScript->materialIndex)];
    // A null texture goes through, to clear the slot. One that is already set is skipped only from
    // 128 pixels wide; a narrower one is set again.
    if (!material || (tex && material->MainTexture() == tex && tex->Width() >= NarrowestKept)) return;
    material->SetTexture(mainTextureId, tex);
}

void WorldSpriteAdapter::SetSprite(const std::shared_ptr<engine::Sprite>& sprite, bool isSetNativeSize) {
    engine::SpriteRenderer& renderer = DataTarget();
    // Saved before the swap and put back after it, so a new sprite doesn't change the size.
    const Vec2 size = renderer.Size();
    renderer.SetSprite(sprite);
    renderer.SetSize(size);
    if (const auto& sheet = dynamicScript->DynamicTextureAsset(); sheet && sprite && isSetNativeSize) {
        // With an offset to apply the scale starts at 1, since the holder multiplies the offset by
        // the current scale; in simple mode the holder then sets the texture scale itself.
        renderer.GetTransform().SetLocalScale(engine::Vec3(dynamicScript->applyOffset ? 1 : sheet->texSizeScale));
    }
    dynamicScript->ApplyOffsetIfWanted();
}

}  // namespace OVLibraryDynamicTexture
