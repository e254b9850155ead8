#pragma once

#include <functional>
#include <memory>

#include "base/singletons/asset_singleton.hpp"
#include "render/spritesheet/adapters.hpp"

namespace OVLibraryDynamicTexture {

/// What all sprite-sheet holders share.
class DynamicTextureSettings final : public ORVIK::RuntimeAssetSingleton<DynamicTextureSettings> {
public:
    static void Describe(engine::Fields<DynamicTextureSettings>& fields);

    /// By the first drawing component that the holder's object has; null without one.
    static std::unique_ptr<IAdapter> CreateAdapterDefault(DynamicTextureHolder& holder);

    void Initialize() override;

    std::function<std::unique_ptr<IAdapter>(DynamicTextureHolder&)> CreateAdapterDelegate;
    /// These two are for authoring tools.
    bool showTextureThumbnailInHolder = true;
    bool showSpriteDetailInHolder = true;
    bool enableSetByGivenAssetOnAwake = false;
};

}  // namespace OVLibraryDynamicTexture
