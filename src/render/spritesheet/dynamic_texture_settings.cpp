#include "render/spritesheet/dynamic_texture_settings.hpp"

#include "engine/resources/asset_type.hpp"

namespace OVLibraryDynamicTexture {
namespace {

const engine::RegisterAssets<DynamicTextureSettings> registration;

}  // namespace

void DynamicTextureSettings::Describe(engine::Fields<DynamicTextureSettings>& fields) {
    fields.Add("showTextureThumbnailInHolder", &DynamicTextureSettings::showTextureThumbnailInHolder)
        .Add("showSpriteDetailInHolder", &DynamicTextureSettings::showSpriteDetailInHolder)
        .Add("enableSetByGivenAssetOnAwake", &DynamicTextureSettings::enableSetByGivenAssetOnAwake);
}

std::unique_ptr<IAdapter> DynamicTextureSettings::CreateAdapterDefault(DynamicTextureHolder& holder) {
    const engine::SceneObject& host = holder.Owner();
    if (host.GetComponent<engine::Image>()) return std::make_unique<ImageAdapter>(holder, holder.nameId);
    if (host.GetComponent<engine::RawImage>()) return std::make_unique<TextureViewAdapter>(holder, holder.nameId);
    if (host.GetComponent<engine::MeshRenderer>()) return std::make_unique<MeshMaterialAdapter>(holder, holder.nameId);
    if (host.GetComponent<engine::SpriteRenderer>()) return std::make_unique<WorldSpriteAdapter>(holder, holder.nameId);
    return nullptr;
}

void DynamicTextureSettings::Initialize() {
    if (!CreateAdapterDelegate) CreateAdapterDelegate = CreateAdapterDefault;
}

}  // namespace OVLibraryDynamicTexture
