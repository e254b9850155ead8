#include "sound/model/project/sound_global_setting.hpp"

#include "base/settings/setting_asset.hpp"
#include "engine/resources/asset_type.hpp"
#include "engine/resources/resources.hpp"

namespace OVLibrarySound {
namespace {

const engine::RegisterAssets<SoundGlobalSetting> registration;

/// The setting as loaded, or the defaults when the built-in store has none.
struct Held {
    std::shared_ptr<SoundGlobalSetting> mInstance;
};

}  // namespace

void SoundGlobalSetting::Describe(engine::Fields<SoundGlobalSetting>& fields) {
    fields.Add("audioLog", &SoundGlobalSetting::audioLog)
        .Add("timeToBGM", &SoundGlobalSetting::timeToBGM)
        .Add("rootPath", &SoundGlobalSetting::rootPath)
        .Add("soundUpmPath", &SoundGlobalSetting::soundUpmPath);
}

SoundGlobalSetting& SoundGlobalSetting::Instance() {
    auto& [setting] = engine::Global<Held>();
    if (!setting) setting = engine::Resources().Load<SoundGlobalSetting>("SoundGlobalSetting");
    if (!setting) {
        engine::LogError("The built-in store has no SoundGlobalSetting; the defaults serve.");
        setting = std::make_shared<SoundGlobalSetting>();
    }
    return *setting;
}

void SoundGlobalSetting::Reset() {
    engine::LogInfo("reset");
    rootPath = fmt::format("Assets/Game/{}/Audio/", ORVIK::SettingReader::AssetObject().GameName);
    audioLog = true;
}

}  // namespace OVLibrarySound
