/*
 * Registers the settings as an asset type and names the fields that are read for them and for each
 * font.
 */
#include "engine/canvas/text_settings.hpp"

#include "engine/resources/asset_type.hpp"

namespace engine {
namespace {
const RegisterAssets<TextSettings> registration;
}

void TextSettings::Font::Describe(Fields<Font>& fields) {
    fields.Add("file", &Font::file).Add("embolden", &Font::embolden);
}

void TextSettings::Describe(Fields<TextSettings>& fields) {
    fields.Add("fonts", &TextSettings::fonts).Add("sprites", &TextSettings::sprites);
}

}  // namespace engine
