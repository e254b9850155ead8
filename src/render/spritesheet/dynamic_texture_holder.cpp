/*
 * Shows a sheet's sprite or texture through an adapter and shifts the object to make up for
 * trimming. Setting a sheet or a name hands the content to the adapter, which can call back into
 * ApplyOffsetIfWanted. The offset is added to a recorded original position rather than the current
 * one, so repeated shifts don't pile up. Simple mode moves this object alone; complex mode also
 * places its children, through their own holders or by the records kept here.
 */
#include "render/spritesheet/dynamic_texture_holder.hpp"

#include "engine/canvas/ui_rect.hpp"
#include "render/spritesheet/dynamic_texture_settings.hpp"

namespace OVLibraryDynamicTexture {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using Holder = DynamicTextureHolder;

constexpr float WorldUnitsPerPixel = 0.01f;

const engine::RegisterComponents<Holder> registration;

}  // namespace

void Holder::Describe(engine::Fields<Holder>& fields) {
    fields.Add("dynamicTexture", &Holder::dynamicTexture).Add("spriteName", &Holder::_spriteName);
    fields.Add("materialIndex", &Holder::materialIndex).Add("nameId", &Holder::nameId);
    fields.Add("isAutoNativeSize", &Holder::isAutoNativeSize).Add("useOriginSize", &Holder::useOriginSize);
    fields.Add("isForPreview", &Holder::isForPreview).Add("dynAssetPath", &Holder::dynAssetPath);
    fields.Add("ignoreSetByGivenAssetOnAwake", &Holder::ignoreSetByGivenAssetOnAwake);
    fields.Add("offsetMode", &Holder::offsetMode).Add("applyOffset", &Holder::applyOffset);
    // A clone has to know where its original stood, or it would add the offset a second time.
    fields.Add("originalPosition", &Holder::originalPosition)
        .Add("isOriginalPositionSetOnce", &Holder::isOriginalPositionSetOnce);
    fields.Add("normalChildOffsetInfos", &Holder::normalChildOffsetInfos);
}

void Holder::NormalChildOffsetInfo::Describe(engine::Fields<NormalChildOffsetInfo>& fields) {
    fields.Add("child", &NormalChildOffsetInfo::transform)
        .Add("originalPosition", &NormalChildOffsetInfo::originalPosition)
        .Add("isOriginalPositionSetOnce", &NormalChildOffsetInfo::isOriginalPositionSetOnce);
}

Holder::DynamicTextureHolder() = default;
Holder::~DynamicTextureHolder() = default;

void Holder::OnObjectCreated() {
    if (DynamicTextureSettings::Instance().enableSetByGivenAssetOnAwake && !ignoreSetByGivenAssetOnAwake) {
        // The name is passed by value, so it survives SetDynamicTextureAsset clearing the member
        // when the sheet changes. Without a callback the sheet becomes null.
        SetContent(setByGivenAssetOnAwake ? setByGivenAssetOnAwake(dynAssetPath, *this) : nullptr, _spriteName);
    }
    if (!HoldsSinglePicture()) return;
    if (offsetMode == EOffsetMode::Complex) {
        // False keeps the positions that a clone brought with it, instead of reading its already
        // shifted ones.
        UpdateOriginalPositionComplex(false);
    } else if (offsetMode == EOffsetMode::Simple) {
        ClearNormalChildOffsetInfosRecursively();
        TakeOriginalPositionOnce();
    }
    ApplyOffsetIfWanted();
}

void Holder::SetDynamicTextureAsset(std::shared_ptr<DynamicTexture> sheet) {
    // A name belongs to its sheet, so a different sheet clears it; setting the same one again
    // keeps it.
    if (sheet != dynamicTexture) _spriteName.clear();
    dynamicTexture = std::move(sheet);
    if (dynamicTexture && CurrentAdapter() && MainTexture()) _adapter->SetTexture(MainTexture(), isAutoNativeSize);
}

void Holder::SetSpriteName(std::string name) {
    // Stored even without a sheet or an adapter, so ResetAdapter can show it later.
    _spriteName = std::move(name);
    if (!dynamicTexture || !CurrentAdapter()) return;
    const auto entry = dynamicTexture->GetSpriteInfo(_spriteName);
    _adapter->SetSprite(entry ? entry->sprite : nullptr, isAutoNativeSize);
}

void Holder::SetContent(std::shared_ptr<DynamicTexture> dt, std::string setSpriteName) {
    // The sheet goes first, because changing it clears the name. An empty name stands for the
    // sheet's own.
    SetDynamicTextureAsset(std::move(dt));
    if (!dynamicTexture) return;
    SetSpriteName(setSpriteName.empty() ? std::string(dynamicTexture->Name()) : std::move(setSpriteName));
}

IAdapter* Holder::CurrentAdapter() {
    const auto& create = DynamicTextureSettings::Instance().CreateAdapterDelegate;
    // Made at first use. Without a delegate it stays null, so callers have to check.
    if (!_adapter && create) _adapter = create(*this);
    return _adapter.get();
}

void Holder::ResetAdapter() {
    _adapter = nullptr;
    CurrentAdapter();
    SetDynamicTextureAsset(dynamicTexture);
    SetSpriteName(_spriteName);
}

engine::Rect Holder::Rect() {
    // The entry is kept between calls and looked up again when the name no longer matches.
    if (!spriteInfo || spriteInfo->name != _spriteName) {
        spriteInfo = dynamicTexture && !_spriteName.empty() ? dynamicTexture->GetSpriteInfo(_spriteName) : nullptr;
    }
    return spriteInfo ? spriteInfo->rect : engine::Rect();
}

Vec2 Holder::Offset() const {
    if (!dynamicTexture) return Vec2(0);
    // The whole texture's view is measured against the first entry; a sheet without entries has only its offset.
    const bool wholeTexture = dynamic_cast<TextureViewAdapter*>(_adapter.get()) && dynamicTexture->SpriteCount() > 0;
    return dynamicTexture->GetCenterOffset(wholeTexture);
}

void Holder::ComputeOffset() {
    const float unit = Owner().GetComponent<engine::UiRect>() ? 1 : WorldUnitsPerPixel;
    // Without a UiRect, an offset of (20, 10) at a scale of 2 gives (0.4, 0.2).
    calculateOffset = unit * Offset() * Vec2(GetTransform().LocalScale());
}

void Holder::TakeOriginalPositionOnce() {
    if (isOriginalPositionSetOnce) return;
    originalPosition = GetTransform().LocalPosition();
    isOriginalPositionSetOnce = true;
}

void Holder::ApplyOffsetIfWanted() {
    if (applyOffset && offsetMode == EOffsetMode::Simple) ApplyOffsetToPositionSimple();
    if (applyOffset && offsetMode == EOffsetMode::Complex) ApplyOffsetToPositionComplex();
}

void Holder::ApplyOffsetToPositionSimple() {
    if (!HoldsSinglePicture()) return;
    // Has to come before the scale is set below, since it multiplies by the current one.
    ComputeOffset();
    GetTransform().SetLocalPosition(originalPosition + Vec3(calculateOffset, 0));
    if (!Owner().GetComponent<engine::UiRect>()) GetTransform().SetLocalScale(Vec3(dynamicTexture->texSizeScale));
}

void Holder::RevertToOriginalPositionSimple() {
    if (HoldsSinglePicture()) GetTransform().SetLocalPosition(originalPosition);
}

void Holder::UpdateOriginalPositionComplex(bool updateOriginalPosition) {
    if (!HoldsSinglePicture()) return;
    if (updateOriginalPosition) isOriginalPositionSetOnce = false;
    TakeOriginalPositionOnce();

    auto& records = normalChildOffsetInfos;
    // Only shortens the list: growing it would add blank records.
    records.resize(std::min(records.size(), Owner().Children().size()));
    const auto isInvalid = [](const NormalChildOffsetInfo& record) {
        return !record.transform || record.transform->GetComponent<Holder>();
    };
    invalidNormalChildOffsetInfos.clear();
    // Copied out before they are erased: these are the records whose child is gone or has a
    // holder, which keeps its own position.
    std::ranges::copy_if(records, std::back_inserter(invalidNormalChildOffsetInfos), isInvalid);
    std::erase_if(records, isInvalid);
    for (SceneObject* child : Owner().Children()) {
        if (child->GetComponent<Holder>()) continue;
        const Vec3 position = child->GetTransform().LocalPosition();
        if (NormalChildOffsetInfo* record = RecordOf(*child); !record) {
            records.push_back({child, position, true});
        } else if (updateOriginalPosition || !record->isOriginalPositionSetOnce) {
            // A child that is already recorded may have been shifted, so its position is read
            // again only on request or if it was never taken.
            record->originalPosition = position;
            record->isOriginalPositionSetOnce = true;
        }
    }
}

void Holder::ApplyOffsetToPositionComplex() {
    if (!HoldsSinglePicture()) return;
    ComputeOffset();
    GetTransform().SetLocalPosition(originalPosition + Vec3(2.0f * calculateOffset, 0));
    PlaceChildren(&Holder::ApplyOffsetToPositionComplex, &Holder::CounteractParentHolderOffsetEffect);
}

void Holder::RevertToOriginalPositionComplex() {
    if (!HoldsSinglePicture()) return;
    GetTransform().SetLocalPosition(originalPosition);
    PlaceChildren(&Holder::RevertToOriginalPositionComplex, &Holder::RevertChild);
}

// Runs one step, applying or reverting, for the direct children. A child with a holder handles
// itself and its own children, whatever its applyOffset or offsetMode says; a plain child needs a
// record, and without one stays where it is.
void Holder::PlaceChildren(void (Holder::*placeHolder)(),
                           void (Holder::*placePlain)(SceneObject&, const NormalChildOffsetInfo&)) {
    for (SceneObject* child : Owner().Children()) {
        if (auto* holder = child->GetComponent<Holder>()) {
            (holder->*placeHolder)();
        } else if (const NormalChildOffsetInfo* record = RecordOf(*child)) {
            (this->*placePlain)(*child, *record);
        }
    }
}

void Holder::CounteractParentHolderOffsetEffect(SceneObject& child, const NormalChildOffsetInfo& record) {
    const Vec2 scale = GetTransform().LocalScale();
    // A child's position is scaled by its parent, so the offset is divided by that scale: 6 at a
    // scale of 2 becomes 3. A scale of 0 gives 0 instead of a division by zero.
    const Vec2 back(scale.x == 0 ? 0 : calculateOffset.x / scale.x, scale.y == 0 ? 0 : calculateOffset.y / scale.y);
    child.GetTransform().SetLocalPosition(record.originalPosition - Vec3(back, 0));
}

void Holder::RevertChild(SceneObject& child, const NormalChildOffsetInfo& record) {
    child.GetTransform().SetLocalPosition(record.originalPosition);
}

// The pointer leads into the vector, so it is good only until a record is added or removed.
Holder::NormalChildOffsetInfo* Holder::RecordOf(const SceneObject& child) {
    const auto found = std::ranges::find_if(normalChildOffsetInfos,
                                            [&](const auto& record) { return record.transform.Get() == &child; });
    return found == normalChildOffsetInfos.end() ? nullptr : &*found;
}

// Climbs one holder at a time until there is none further up.
Holder& Holder::FindRootHolderExpensive() {
    Holder* above = Owner().Parent() ? Owner().Parent()->GetComponentInParent<Holder>() : nullptr;
    return above ? above->FindRootHolderExpensive() : *this;
}

void Holder::ClearNormalChildOffsetInfosRecursively() {
    // Starts from the topmost holder, so the records of holders in sibling branches go too,
    // inactive ones included.
    for (Holder* holder :
         FindRootHolderExpensive().Owner().GetComponentsInChildren<Holder>(engine::Inactive::Include)) {
        holder->normalChildOffsetInfos.clear();
    }
}

}  // namespace OVLibraryDynamicTexture
