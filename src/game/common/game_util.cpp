/*
 * Fetches texts, templates and sprites by name for the rest of the game, and sends its sound and
 * save requests. Missing content is met with a null check: a text falls back to its marked key, a
 * template to null, and an image keeps what it shows. The only state kept between calls is the
 * flag that pairs turning the sound down with turning it up.
 */
#include "game/common/game_util.hpp"

#include "base/settings/setting_asset.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/image.hpp"
#include "engine/scene/object_template.hpp"
#include "framework/persistence/archive_manager.hpp"
#include "game/common/gg.hpp"
#include "gamedata/tables/string_table.hpp"
#include "render/spritesheet/dynamic_texture.hpp"
#include "sound/runtime/sound_manager.hpp"

namespace torvane::GameUtil {
namespace {

/// Whether the game's sound is turned down at present.
struct Ducking {
    // A flag, not a count: after two calls of `SetSoundDown`, a single `RecoverSoundDown` brings
    // the sound back.
    bool SoundIsDown = false;
};

}  // namespace

std::string GetLanguage(std::string_view key) {
    const auto row = FindRow<StringTemplate>(key);
    if (!row) return fmt::format("{}{}", StringTemplateLostKey, key);
    // Read anew by each call, so a text fetched earlier keeps the language it was fetched in.
    switch (ORVIK::SettingReader::AssetObject().Language) {
        case ORVIK::OVLanguage::Chinese:
        case ORVIK::OVLanguage::ChineseSimplified: return row->ChineseSimplified;
        case ORVIK::OVLanguage::ChineseTraditional: return row->ChineseTraditional;
        case ORVIK::OVLanguage::Japanese: return row->Japanese;
        default: return row->English;
    }
}

engine::SceneObject* LoadTemplate(std::string_view path, engine::SceneObject* parent) {
    // Callers leave the extension off. The error below logs the path with it, just as it was
    // looked up.
    const std::string fullPath = fmt::format("{}{}", path, engine::ObjectTemplate::Extension);
    if (const auto objectTemplate = ResourcesLoad<engine::ObjectTemplate>(fullPath))
        return &objectTemplate->Instantiate(parent);
    engine::LogError(fullPath);
    return nullptr;
}

void LoadAtlasSprite(engine::Image& image, std::string_view atlasName, std::string_view spriteName,
                     bool setNativeSize) {
    const auto sheet = ResourcesLoad<OVLibraryDynamicTexture::DynamicTexture>(
        fmt::format("{}{}{}", GG::AssetPath::DynamicTexturePath, atlasName, AtlasSuffix));
    if (!sheet) return;
    const auto info = sheet->GetSpriteInfo(spriteName);
    if (!info) return engine::LogError(fmt::format("image null, atlas={} name={}", atlasName, spriteName));
    image.SetSprite(info->sprite);
    if (setNativeSize) image.SetNativeSize();
}

void LoadAtlasSpriteFast(engine::Image& image, std::string_view atlasName, std::string_view spriteName,
                         bool setNativeSize) {
    // A matching name spares the sheet lookup, but skips `setNativeSize` too, so an image resized
    // since then keeps its size.
    if (!image.GetSprite() || image.GetSprite()->Name() != spriteName)
        LoadAtlasSprite(image, atlasName, spriteName, setNativeSize);
}

void SetGray(engine::Image& image, bool isGray) {
    image.SetGrey(isGray);
}

void SetGray(engine::Button& button, bool isGray) {
    // Greys a single image, the one this search returns; a button without any is left alone.
    if (auto* image = button.Owner().GetComponentInChildren<engine::Image>()) SetGray(*image, isGray);
}

void SetSoundDown() {
    if (std::exchange(engine::Global<Ducking>().SoundIsDown, true)) return;
    OVLibrarySound::SoundManager::ExecuteEvent("Common_VolumeDown");
}

void RecoverSoundDown() {
    // Reads and clears the flag in one step, so the reset event goes out only after a
    // `SetSoundDown`.
    if (!std::exchange(engine::Global<Ducking>().SoundIsDown, false)) return;
    OVLibrarySound::SoundManager::ExecuteEvent("Common_VolumeDown_Reset");
}

void SaveAllGameData() {
    OVLibraryGameData::ArchiveManager::Instance()->Save(std::nullopt, std::nullopt);
}

}  // namespace torvane::GameUtil
