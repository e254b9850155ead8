/*
 * Keeps a sheet's list of named regions and turns them into sprites. Entries that are read come
 * through the codec at the end, and OnLoaded cuts their sprites out of the shared texture; entries
 * added later have none until CreateSprite is called. Lookup and removal go by name through one
 * search. The sheet also works out the shift that undoes trimming.
 */
#include "render/spritesheet/dynamic_texture.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/resources/asset_type.hpp"

namespace OVLibraryDynamicTexture {
namespace {

using engine::Vec2;

const engine::RegisterAssets<DynamicTexture> registration;

// Null entries are passed over, and of several with one name the earliest is found. The result is
// the list's end when none fits.
auto FindEntry(const DynamicTexture::Entries& entries, std::string_view name) {
    return std::ranges::find_if(entries, [&](const auto& entry) { return entry && entry->name == name; });
}

}  // namespace

void SpriteInfo::Describe(engine::Fields<SpriteInfo>& fields) {
    fields.Add("name", &SpriteInfo::name).Add("rect", &SpriteInfo::rect).Add("border", &SpriteInfo::border);
    fields.Add("pivot", &SpriteInfo::pivot).Add("pixelsPerUnit", &SpriteInfo::pixelsPerUnit);
    fields.Add("spriteOutline", &SpriteInfo::spriteOutline);
    fields.Add("originWidth", &SpriteInfo::originWidth).Add("originHeight", &SpriteInfo::originHeight);
    fields.Add("scaleRatio", &SpriteInfo::scaleRatio).Add("sprite", &SpriteInfo::sprite);
    fields.Add("m_SpriteID", &SpriteInfo::m_SpriteID).Add("alignment", &SpriteInfo::alignment);
    fields.Add("isDirty", &SpriteInfo::isDirty).Add("texture", &SpriteInfo::texture);
}

std::shared_ptr<engine::Sprite> SpriteInfo::CreateSprite(const std::shared_ptr<engine::Texture>& source,
                                                         bool forceReload) {
    if (!source) return nullptr;
    if (sprite && sprite->texture && !forceReload && !isDirty) return sprite;

    // Cleared only once there is a source, so a call without a texture leaves the entry dirty.
    isDirty = false;
    if (pixelsPerUnit == 0) pixelsPerUnit = 100;
    const Vec2 whole = source->Size();
    // A rectangle with either side 0 takes the whole texture's size, still from its own corner.
    const Vec2 size = rect.width == 0 || rect.height == 0 ? whole : rect.Size();
    const Vec2 min = glm::max(rect.Min(), Vec2(0));
    // The region is cut to the texture: in one of 256 by 256, a rectangle at (200, -10) of 100 by
    // 50 becomes (200, 0) to (256, 40).
    const Vec2 max = glm::min(rect.Min() + size, whole);
    sprite = std::make_shared<engine::Sprite>(source, engine::Rect{min.x, min.y, max.x - min.x, max.y - min.y}, pivot,
                                              pixelsPerUnit, border);
    sprite->SetName(name.empty() ? source->Name() : name);
    return sprite;
}

void DynamicTexture::Describe(engine::Fields<DynamicTexture>& fields) {
    fields.Add("width", &DynamicTexture::width).Add("height", &DynamicTexture::height);
    fields.Add("originWidth", &DynamicTexture::originWidth).Add("originHeight", &DynamicTexture::originHeight);
    fields.Add("texSizeScale", &DynamicTexture::texSizeScale).Add("offset", &DynamicTexture::offset);
    fields.Add("spriteInfos", &DynamicTexture::spriteInfos).Add("texture", &DynamicTexture::texture);
    fields.Add("pixelsPerUnit", &DynamicTexture::pixelsPerUnit);
}

void DynamicTexture::SetCurrentSize(Vec2 size) {
    width = size.x;
    height = size.y;
}

void DynamicTexture::SetOriginSize(Vec2 size) {
    originWidth = size.x;
    originHeight = size.y;
}

std::shared_ptr<SpriteInfo> DynamicTexture::GetSpriteInfo(std::string_view spriteName) const {
    const auto found = FindEntry(spriteInfos, spriteName);
    return found == spriteInfos.end() ? nullptr : *found;
}

std::shared_ptr<const DynamicTexture::Entries> DynamicTexture::GetListOfSprites(std::string_view match) const {
    // The sheet keeps its own list; the answer only points at it.
    if (match.empty()) return {std::shared_ptr<const Entries>(), &spriteInfos};
    const std::string lowered = engine::ToLower(match);
    const auto words = engine::Split(lowered, " ");
    Entries kept;
    for (const auto& entry : spriteInfos) {
        if (!entry || entry->name.empty()) continue;
        const std::string name = engine::ToLower(entry->name);
        // Words match anywhere and in any order: "red but" keeps "Button_Red".
        if (std::ranges::all_of(words, [&](auto word) { return name.find(word) != std::string::npos; })) {
            kept.push_back(entry);
        }
    }
    return std::make_shared<const Entries>(std::move(kept));
}

void DynamicTexture::Add(std::string spriteName, engine::Rect rect, std::shared_ptr<engine::Texture> texture2D) {
    // Checked before the list grows, so a call without a texture leaves the sheet as it was.
    if (!texture2D) throw std::invalid_argument("a sheet's entry needs a texture");
    // Names aren't checked for duplicates; an entry with a name already in use stays hidden behind
    // the earlier one until that is removed.
    SpriteInfo& entry = *spriteInfos.emplace_back(std::make_shared<SpriteInfo>());
    entry.name = std::move(spriteName);
    entry.rect = rect;
    entry.originWidth = texture2D->Width();
    entry.originHeight = texture2D->Height();
    entry.texture = std::move(texture2D);
}

void DynamicTexture::Remove(std::string_view spriteName) {
    const auto found = FindEntry(spriteInfos, spriteName);
    if (found == spriteInfos.end()) throw std::out_of_range(Name() + " has no sprite " + std::string(spriteName));
    // Only the sheet lets go of the entry; others who share it keep it alive.
    spriteInfos.erase(found);
}

void DynamicTexture::Remove(const Entries& selects) {
    // The names are taken first: the selection may be the sheet's own list, which shrinks as it goes.
    std::vector<std::string> names;
    for (const auto& selected : selects) names.push_back(selected->name);
    // A name that is missing throws here, with the earlier ones already removed. A name listed
    // twice takes out two entries.
    for (const std::string& name : names) Remove(name);
}

Vec2 DynamicTexture::GetCenterOffset(bool isTexOffset) const {
    if (!isTexOffset) return offset;
    // Half the difference between the sheet and its first entry, at shown size, so there has to be
    // an entry. For 100 by 80 against 60 by 40, scale 2 and offset (5, 3), the margin is (40, 40)
    // and the answer (45, -37).
    const Vec2 margin = (CurrentSize() - RectAt(0)->rect.Size()) * texSizeScale * 0.5f;
    return {offset.x + margin.x, offset.y - margin.y};
}

void DynamicTexture::OnLoaded(engine::ByteSpan) {
    for (const auto& entry : spriteInfos) entry->CreateSprite(texture, false);
}

std::vector<std::shared_ptr<engine::Asset>> DynamicTexture::SubAssets() const {
    std::vector<std::shared_ptr<Asset>> sprites;
    for (const auto& entry : spriteInfos) {
        if (entry && entry->sprite) sprites.push_back(entry->sprite);
    }
    return sprites;
}

}  // namespace OVLibraryDynamicTexture

void engine::FieldCodec<std::shared_ptr<OVLibraryDynamicTexture::SpriteInfo>>::Read(
    std::shared_ptr<OVLibraryDynamicTexture::SpriteInfo>& entry, const Value& value, const ReadContext&) {
    // A new object each time, so an entry that the pointer held before isn't overwritten for
    // others who share it.
    entry = std::make_shared<OVLibraryDynamicTexture::SpriteInfo>();
    ReadValue(*entry, value);
}
