#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "assets/loading/addressable_helper.hpp"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace torvane::GameUtil {

inline constexpr std::string_view StringTemplateLostKey = "LostID:";
inline constexpr std::string_view AtlasSuffix = ".dyn";

/// The string table's text in the player's language, or in English for a language that the game doesn't speak. A key
/// without a row gives "LostID:" and the key.
std::string GetLanguage(std::string_view key);
inline std::string GetLanguage(int key) {
    return GetLanguage(std::to_string(key));
}

template <class T>
std::shared_ptr<T> ResourcesLoad(std::string_view assetPath) {
    return ORVIK::Addressable::AddressableHelper::LoadAssetAtPath<T>(assetPath);
}

/// Instantiates a template; null, with an error, when there is none at the path.
engine::SceneObject* LoadTemplate(std::string_view path, engine::SceneObject* parent = nullptr);

/// The image stays as it is when the sheet or the sprite is missing.
void LoadAtlasSprite(engine::Image& image, std::string_view atlasName, std::string_view spriteName,
                     bool setNativeSize = false);
/// Does nothing when the image shows a sprite of that name already, from whichever sheet.
void LoadAtlasSpriteFast(engine::Image& image, std::string_view atlasName, std::string_view spriteName,
                         bool setNativeSize = false);

void SetGray(engine::Image& image, bool isGray);
void SetGray(engine::Button& button, bool isGray);

/// Turns all sound down, and up again. Each does nothing when the sound is that way already.
void SetSoundDown();
void RecoverSoundDown();

/// Writes every model, now.
void SaveAllGameData();

}  // namespace torvane::GameUtil
