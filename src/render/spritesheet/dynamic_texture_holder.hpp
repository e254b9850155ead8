#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/global.hpp"
#include "engine/scene/scene_object.hpp"
#include "render/spritesheet/dynamic_texture.hpp"

namespace OVLibraryDynamicTexture {

class IAdapter;

/// How a holder makes up for the trimming of a single picture. `Simple` moves its object; `Complex` moves it and holds
/// its plain children back; `Manual` leaves it to the caller.
enum class EOffsetMode { Simple, Complex, Manual };

/// Shows one entry of a sprite sheet, or its whole texture, on whatever draws its object. On a sheet of several entries
/// it never moves anything.
class DynamicTextureHolder final : public engine::Component {
public:
    using Loader = std::function<std::shared_ptr<DynamicTexture>(const std::string& path, DynamicTextureHolder&)>;

    static void Describe(engine::Fields<DynamicTextureHolder>& fields);

    /// Gives each new holder its sheet, when the settings say so. The game installs none.
    static inline Loader setByGivenAssetOnAwake;

    DynamicTextureHolder();
    ~DynamicTextureHolder() override;

    const std::shared_ptr<DynamicTexture>& DynamicTextureAsset() const { return dynamicTexture; }
    /// Another sheet clears the entry's name.
    void SetDynamicTextureAsset(std::shared_ptr<DynamicTexture> sheet);
    const std::string& SpriteName() const { return _spriteName; }
    void SetSpriteName(std::string name);
    /// An empty name stands for the sheet's own.
    void SetContent(std::shared_ptr<DynamicTexture> dt, std::string setSpriteName);

    /// Made when it is first needed; null when nothing on the object draws.
    IAdapter* CurrentAdapter();
    IAdapter* Adapter() const { return _adapter.get(); }
    void ResetAdapter();

    /// Of the shown entry; zero without one.
    engine::Rect Rect();
    /// Of the entry that `Rect` found last.
    engine::Vec2 Pivot() const { return spriteInfo ? spriteInfo->pivot : engine::Vec2(0.5f); }
    engine::Vec2 Offset() const;
    /// The offset that was applied last, in the parent's units.
    engine::Vec2 CalculateOffset() const { return calculateOffset; }
    std::shared_ptr<engine::Texture> MainTexture() const { return dynamicTexture ? dynamicTexture->texture : nullptr; }
    bool IsUsingAtlas() const { return dynamicTexture && dynamicTexture->SpriteCount() > 1; }

    /// What the mode asks for, if `applyOffset` is set.
    void ApplyOffsetIfWanted();
    void ApplyOffsetToPositionSimple();
    void RevertToOriginalPositionSimple();
    void UpdateOriginalPositionComplex(bool updateOriginalPosition);
    void ApplyOffsetToPositionComplex();
    void RevertToOriginalPositionComplex();

    DynamicTextureHolder& FindRootHolderExpensive();
    void ClearNormalChildOffsetInfosRecursively();

    int materialIndex = -1;
    bool isAutoNativeSize = false;
    bool useOriginSize = false;
    bool isForPreview = false;
    bool ignoreSetByGivenAssetOnAwake = false;
    std::string dynAssetPath;
    /// The material's texture property.
    std::string nameId = "_MainTex";
    EOffsetMode offsetMode = EOffsetMode::Simple;
    bool applyOffset = false;

private:
    /// A direct child without a holder of its own.
    struct NormalChildOffsetInfo {
        static void Describe(engine::Fields<NormalChildOffsetInfo>& fields);

        engine::Ref<engine::SceneObject> transform;
        engine::Vec3 originalPosition{0};
        bool isOriginalPositionSetOnce = false;
    };

    void OnObjectCreated() override;
    bool HoldsSinglePicture() const { return dynamicTexture && !IsUsingAtlas(); }
    void ComputeOffset();
    void TakeOriginalPositionOnce();
    NormalChildOffsetInfo* RecordOf(const engine::SceneObject& child);
    /// Holders among the children place themselves; a plain child with a record goes by `placePlain`.
    void PlaceChildren(void (DynamicTextureHolder::*placeHolder)(),
                       void (DynamicTextureHolder::*placePlain)(engine::SceneObject&, const NormalChildOffsetInfo&));
    /// Takes one computed offset back from a plain child, so that it stays where it was in the parent's space.
    void CounteractParentHolderOffsetEffect(engine::SceneObject& child, const NormalChildOffsetInfo& record);
    void RevertChild(engine::SceneObject& child, const NormalChildOffsetInfo& record);

    std::shared_ptr<DynamicTexture> dynamicTexture;
    std::string _spriteName;
    std::shared_ptr<SpriteInfo> spriteInfo;
    std::unique_ptr<IAdapter> _adapter;
    engine::Vec3 originalPosition{0};
    bool isOriginalPositionSetOnce = false;
    std::vector<NormalChildOffsetInfo> normalChildOffsetInfos;
    engine::Vec2 calculateOffset{0};
    /// The records that a holder drops, gathered before they go; one list for every holder.
    static inline std::vector<NormalChildOffsetInfo> invalidNormalChildOffsetInfos;
    [[maybe_unused]] static inline const bool invalidInfosReset =
        engine::ResetsWithGlobals(invalidNormalChildOffsetInfos);
    [[maybe_unused]] static inline const bool loaderReset = engine::ResetsWithGlobals(setByGivenAssetOnAwake);
};

}  // namespace OVLibraryDynamicTexture
