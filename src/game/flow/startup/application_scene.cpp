/*
 * Brings up the game's services in a fixed order when the scene object is created: the native
 * bridge first, then language, time records, social reporting and ads. It also derives the
 * configuration version from the application's version.
 */
#include "game/flow/startup/application_scene.hpp"

#include "base/settings/setting_asset.hpp"
#include "engine/scene/application.hpp"
#include "game/flow/shell/ads_manager.hpp"
#include "game/flow/shell/facebook_event_helper.hpp"
#include "game/flow/shell/ov_application.hpp"
#include "game/flow/shell/time_record.hpp"
#include "game/flow/startup/launch_modules.hpp"
#include "native/ov_native.hpp"

namespace torvane {
namespace {

constexpr int ExpectedHostVersion = 2;

const engine::RegisterComponents<ApplicationScene> registration;

}  // namespace

std::string ApplicationScene::CustomGetConfVersion() {
    // Dots are dropped and zeros fill the right up to four characters: "1.2.3" becomes "1230",
    // while "1.10.25" becomes "11025" and is not cut.
    return fmt::format("{:0<4}", engine::ReplaceAll(engine::Application::Version(), ".", ""));
}

Velmora::IArchitecture* ApplicationScene::GetArchitecture() const {
    throw std::logic_error("ApplicationScene has no architecture");
}

void ApplicationScene::OnObjectCreated() {
    engine::SetLogEnabled(false);
    Initialize();
}

void ApplicationScene::Initialize() {
    GameAOT::Interface();
    ORVIK::OVNative& native = ORVIK::OVNative::Instance();
    native.Start();
    ORVIK::SettingReader::AssetObject().Language = native.GetOVSystemLanguage();
    TimeRecordHelper::Initialize();
    // The shell instance is read at this moment, so it must have woken earlier for the routine to
    // get it and not null.
    StartRoutine(native.CheckMainlandIP4GooglePlay(OVApplication::Instance()));
    // This can come before the ads are set up, because the helper's routine waits for the ad SDK
    // by itself.
    FacebookEventHelper::Init();
    native.SetOrvikNativeAndroidVersion(ExpectedHostVersion);
    AdsManager::Init();
}

}  // namespace torvane
