/*
 * Fetches a table's bytes from the built-in store and hands them to the parser from `Reload`,
 * which has `HasBytes` refuse an empty span before the current table changes.
 */
#include "gamedata/tables/config_table.hpp"

#include "base/settings/setting_asset.hpp"
#include "engine/core/enum_name.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/asset_type.hpp"
#include "engine/resources/resources.hpp"

namespace torvane {

void ConfigTableBase::WithAssetBytes(std::string_view path, const std::function<void(engine::ByteSpan)>& load) {
    if (path.empty()) return engine::LogError("Error Empty Path");
    const auto asset = engine::Resources().Load<engine::DataAsset>(path);
    if (!asset) return engine::LogError(fmt::format("{} not be FOUND!", path));
    // Must finish before `Release`: the span views the asset's data, so the callback may not hold
    // on to it.
    load(asset->Data());
    engine::Resources().Release(*asset);
}

bool ConfigTableBase::HasBytes(engine::ByteSpan bytes) {
    if (bytes.empty()) engine::LogError("Error bytes data!");
    return !bytes.empty();
}

std::string_view ConfigTableBase::FormattedLanguage() {
    const ORVIK::OVLanguage language = ORVIK::SettingReader::AssetObject().Language;
    // The empty test forces the first conversion, when the setting may equal the value-initialised
    // `currentLanguage`.
    if (language != currentLanguage || formattedLanguage.empty()) {
        currentLanguage = language;
        formattedLanguage = engine::ToLower(engine::EnumName(language));
    }
    return formattedLanguage;
}

}  // namespace torvane
