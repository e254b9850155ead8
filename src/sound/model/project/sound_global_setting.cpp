/*
 * Holds the one setting object that gives the sound project its root path and its log switch.
 * `Instance` gets it on first use and keeps it in `mInstance`, so callers share one object and see
 * each other's changes.
 */
#include "sound/model/project/sound_global_setting.hpp"

#include "base/settings/setting_asset.hpp"
#include "engine/core/global.hpp"
#include "engine/resources/asset_type.hpp"
#include "engine/resources/resources.hpp"
#include "sound/model/project/asset_object_extension.hpp"

namespace OVLibrarySound {
namespace {

const engine::RegisterAssets<SoundGlobalSetting> registration;
constexpr std::string_view MissingSettingRoot = "Assets/Game/";

}  // namespace

std::shared_ptr<SoundGlobalSetting> SoundGlobalSetting::mInstance;
[[maybe_unused]] const bool instanceResets = engine::ResetsWithGlobals(SoundGlobalSetting::mInstance);

void SoundGlobalSetting::Describe(engine::Fields<SoundGlobalSetting>& fields) {
    fields.Add("audioLog", &SoundGlobalSetting::audioLog)
        .Add("timeToBGM", &SoundGlobalSetting::timeToBGM)
        .Add("rootPath", &SoundGlobalSetting::rootPath)
        .Add("soundUpmPath", &SoundGlobalSetting::soundUpmPath);
}

SoundGlobalSetting& SoundGlobalSetting::Instance() {
    if (!mInstance) mInstance = engine::Resources().Load<SoundGlobalSetting>("SoundGlobalSetting");
    if (!mInstance) {
        engine::LogError("The built-in store has no SoundGlobalSetting; the defaults serve.");
        // These defaults are kept like a loaded setting, so the store isn't asked again until
        // `mInstance` is reset.
        mInstance = std::make_shared<SoundGlobalSetting>();
        mInstance->rootPath = MissingSettingRoot;
    }
    return *mInstance;
}

void SoundGlobalSetting::Reset() {
    engine::LogInfo("reset");
    // A game named "Demo" gets "Assets/Game/Demo/Audio/"; the closing slash is needed because
    // folder names are appended directly.
    rootPath = fmt::format("Assets/Game/{}/Audio/", ORVIK::SettingReader::AssetObject().GameName);
    audioLog = true;
    AssetObjectExtension::OnDataChange(*this, false);
}

}  // namespace OVLibrarySound
