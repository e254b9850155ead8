#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/sprite.hpp"

namespace OVLibraryDynamicTexture {

/// The outline of a sprite, as points in its own rectangle.
struct SpriteOutline {
    static void Describe(engine::Fields<SpriteOutline>& fields) { fields.Add("outline", &SpriteOutline::outline); }

    std::vector<engine::Vec2> outline;
};

/// One named region of a sheet, with the sprite that shows it.
struct SpriteInfo {
    static void Describe(engine::Fields<SpriteInfo>& fields);

    /// The sprite that the entry has, unless it is dirty or `forceReload` is set. Null without a texture.
    std::shared_ptr<engine::Sprite> CreateSprite(const std::shared_ptr<engine::Texture>& source, bool forceReload);

    std::string name;
    engine::Rect rect;
    engine::Vec4 border{0};
    engine::Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;
    std::vector<SpriteOutline> spriteOutline;
    /// The size of the picture that it was made from, which images take as their native size.
    int originWidth = 0;
    int originHeight = 0;
    float scaleRatio = 1;
    std::shared_ptr<engine::Sprite> sprite;
    std::string m_SpriteID;
    int alignment = 0;
    bool isDirty = false;
    /// The texture that it was added from.
    std::shared_ptr<engine::Texture> texture;
};

/// A sprite sheet: one texture and its named regions. Where two have one name, the first counts.
///
/// A sheet may also hold a single picture that was trimmed to its visible part; `offset` then says how far that moved
/// its centre, so that a holder can put it back.
class DynamicTexture final : public engine::Asset {
public:
    using Entries = std::vector<std::shared_ptr<SpriteInfo>>;

    static constexpr std::string_view Extension = ".dyn";
    static void Describe(engine::Fields<DynamicTexture>& fields);

    engine::Vec2 CurrentSize() const { return {width, height}; }
    void SetCurrentSize(engine::Vec2 size);
    engine::Vec2 OriginSize() const { return {originWidth, originHeight}; }
    void SetOriginSize(engine::Vec2 size);
    bool IsTrimValid() const { return offset != engine::Vec2(0); }
    int SpriteCount() const { return static_cast<int>(spriteInfos.size()); }

    /// Null when there is none.
    std::shared_ptr<SpriteInfo> GetSpriteInfo(std::string_view spriteName) const;
    bool Contains(std::string_view spriteName) const { return GetSpriteInfo(spriteName) != nullptr; }
    /// Throws for an index out of range.
    const std::shared_ptr<SpriteInfo>& RectAt(int index) const {
        return spriteInfos.at(static_cast<std::size_t>(index));
    }
    /// The entries whose names contain every word of `match`, whatever the case, in a list of their own. Without a
    /// match it is the sheet's own list, which lives as long as the sheet does.
    std::shared_ptr<const Entries> GetListOfSprites(std::string_view match = {}) const;

    void Add(std::string spriteName, engine::Rect rect, std::shared_ptr<engine::Texture> texture2D);
    /// These throw for a name that isn't there.
    void Remove(std::string_view spriteName);
    void Remove(const SpriteInfo& selected) { Remove(selected.name); }
    void Remove(const Entries& selects);

    /// How far to shift a view of the sprite, or with `isTexOffset` of the whole texture, to undo the trimming.
    engine::Vec2 GetCenterOffset(bool isTexOffset) const;

    void OnLoaded(engine::ByteSpan) override;
    std::vector<std::shared_ptr<Asset>> SubAssets() const override;

    float width = 0;
    float height = 0;
    float originWidth = 0;
    float originHeight = 0;
    /// From the pixels of the stored texture to the size at which it is shown.
    float texSizeScale = 1;
    engine::Vec2 offset{0};
    Entries spriteInfos;
    std::shared_ptr<engine::Texture> texture;
    float pixelsPerUnit = 100;
};

}  // namespace OVLibraryDynamicTexture

/// An entry is written out in its sheet, where an asset would be named by its address.
template <>
struct engine::FieldCodec<std::shared_ptr<OVLibraryDynamicTexture::SpriteInfo>> {
    static void Read(std::shared_ptr<OVLibraryDynamicTexture::SpriteInfo>& entry, const Value& value,
                     const ReadContext&);
};
