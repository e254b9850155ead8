/*
 * Drives the application shell against a scripted native host, which records the calls it gets and
 * gives prepared answers. The tests play the outside world themselves: they press keys, change the
 * focus, move the clock and send the signals that the native side would send. What they check is
 * the recorded calls, the log, the callbacks and what is left after a restart.
 */
#include "engine/canvas/input_dispatcher.hpp"
#include "engine/core/preferences.hpp"
#include "engine/platform/input.hpp"
#include "engine/scene/application.hpp"
#include "game/flow/shell/ads_manager.hpp"
#include "game/flow/shell/common.hpp"
#include "game/flow/shell/facebook_event_helper.hpp"
#include "game/flow/shell/ov_application.hpp"
#include "game/flow/shell/remote_config.hpp"
#include "game/flow/shell/time_record.hpp"
#include "game/flow/shell/voice.hpp"
#include "game/flow/startup/application_scene.hpp"
#include "native/native_action.hpp"
#include "native/scripted_host.hpp"

namespace torvane {
namespace {

using namespace ORVIK::OVNativeAction;
using testing::ElementsAre;

class ShellTest : public support::EngineTest {
protected:
    // The host is set first, so that calls made while the shell and the native bridge start reach
    // it. The last Take throws those calls away, and a test then sees only what it causes itself.
    ShellTest() {
        ORVIK::SetHost(host);
        engine::SceneObject::Create("shell").AddComponent<OVApplication>();
        ORVIK::OVNative::Instance().Start();
        Tick();
        host->Take();
    }

    std::shared_ptr<ORVIK::ScriptedHost> host = std::make_shared<ORVIK::ScriptedHost>();
};

TEST_F(ShellTest, ASecondShellGoesAndTheFirstStaysTheInstance) {
    OVApplication* first = OVApplication::Instance();
    ASSERT_NE(first, nullptr);
    engine::SceneObject::Create("second").AddComponent<OVApplication>();
    // Checked before and after the tick, because neither the arrival of the second shell nor its
    // removal may change the instance.
    EXPECT_EQ(OVApplication::Instance(), first);
    Tick();
    EXPECT_EQ(OVApplication::Instance(), first);
    EXPECT_EQ(first->Owner().Name(), "_OVLibrary_");
    EXPECT_TRUE(log.Contains("There can be only one RZApplication"));
}

TEST_F(ShellTest, TheBackKeyAsksOnceAndLosingFocusSchedulesReminders) {
    engine::Input().PressKey(engine::Key::Escape);
    engine::Input().ReleaseKey(engine::Key::Escape);
    // Several frames pass after the one key press, and still the host hears a single call.
    Tick(4);
    EXPECT_THAT(host->Take(), ElementsAre("void 16"));

    engine::App().SetFocused(false);
    const auto onLeaving = host->Take();
    engine::App().SetFocused(true);
    const auto onReturning = host->Take();
    ASSERT_EQ(onReturning.size(), 1u);
    EXPECT_GE(onLeaving.size(), 8u);
    // Returning makes exactly one call, the same one that leaving begins with.
    EXPECT_EQ(onLeaving.front(), onReturning.front());
}

TEST_F(ShellTest, AnInterstitialTooSoonAfterTheLastIsRefusedThroughItsCallback) {
    AdsManager::Init();
    int closed = 0;
    clock->Advance(40);
    ORVIK::OVNative::Instance().OnInterstitialStart.Send("network");
    // Refused because the start signal has marked an ad as showing. The close callback runs all
    // the same, so a caller that goes on from there isn't left waiting.
    AdsManager::ShowInterstitial({}, {}, [&] { ++closed; });
    EXPECT_TRUE(log.Contains("广告播放中"));

    ORVIK::OVNative::Instance().OnInterstitialClose.Send("network");
    clock->Advance(10);
    // The ad is closed now, but only 10 seconds have passed, so this is refused too and brings the
    // count to 2.
    AdsManager::ShowInterstitial({}, {}, [&] { ++closed; });
    EXPECT_EQ(closed, 2);

    AdsManager::BuyNoAds();
    AdsManager::ShowInterstitial({}, {}, [&] { ++closed; });
    // After BuyNoAds the close callback isn't run, so the count stays where it was.
    EXPECT_EQ(closed, 2);
}

TEST_F(ShellTest, SwitchesAndOneTimePromptsOutlastARestart) {
    EXPECT_TRUE(Voice::GetVoice());
    Voice::SetVoice(false);
    // Asking uses the prompt up: the same call gives false after the restart.
    EXPECT_TRUE(Common::ShowFirstTimeRate());
    Restart();
    EXPECT_FALSE(Voice::GetVoice());
    EXPECT_TRUE(Voice::GetMusic());
    EXPECT_FALSE(Common::ShowFirstTimeRate());
}

TEST_F(ShellTest, PlayTimeLeavesOutTheBackground) {
    TimeRecordHelper::Initialize();
    // A second call must not make the pause count twice. 10 + 20 + 5 seconds less the 20 in the
    // background gives 15; taking them off twice would give -5.
    TimeRecordHelper::Initialize();
    TimeRecordHelper::TimeStart();
    clock->Advance(10);
    ApplicationScene::onApplicationPause.Send(true);
    clock->Advance(20);
    ApplicationScene::onApplicationPause.Send(false);
    clock->Advance(5);
    EXPECT_NEAR(TimeRecordHelper::TimeEnd(), 15, 0.01);
}

TEST_F(ShellTest, TheSocialSdkWaitsForTheAdSdk) {
    struct Recorder : SocialSdk {
        bool IsInitialized() const override { return !heard.empty(); }
        void Init(const std::function<void()>& onFinished) override {
            // Set before the callback runs, so that IsInitialized is already true for whatever
            // onFinished does.
            heard = "init ";
            onFinished();
        }
        void ActivateApp() override { heard += "activate "; }
        void LogAppEvent(std::string_view name, const Parameters&) override { heard += name; }
        std::string heard;
    };
    const auto sdk = std::make_shared<Recorder>();
    SocialSdk::Current() = sdk;
    host->answers[126] = "GOOGLE_PLAY";
    FacebookEventHelper::Init();
    TickFor(3);
    // The ad SDK hasn't reported yet, so this event is dropped and not kept for later: "early" is
    // missing from the final record.
    FacebookEventHelper::TrackEvent("early");
    host->answers[ACTION_RETSTR_MAX_SDK_INITED] = "1";
    TickFor(3);
    FacebookEventHelper::TrackEvent("late");
    EXPECT_EQ(sdk->heard, "init activate late");
}

TEST_F(ShellTest, ARemoteValueGoesBeforeItsDefault) {
    support::WriteText(engine::AppFolders().readOnly / "store/remoteconfig.plist",
                       R"(<?xml version="1.0"?><plist version="1.0"><array><dict><key>ConfigId</key><string>gap</string>
                          <key>DefaultValue</key><string>30</string></dict></array></plist>)");
    // An empty stored text counts as no remote value, so the default from the plist is used.
    engine::Preferences().SetString("rmtcfg_gap", "");
    EXPECT_EQ(RemoteConfig::GetRemoteConfigIntValue("gap"), 30);
    engine::Preferences().SetString("rmtcfg_gap", "1.5");
    EXPECT_EQ(RemoteConfig::GetRemoteConfigFloatValue("gap"), 1.5f);
    // A remote value that is no whole number throws; it is neither cut to 1 nor replaced by the
    // default of 30.
    EXPECT_THROW(RemoteConfig::GetRemoteConfigIntValue("gap"), std::invalid_argument);
    EXPECT_EQ(RemoteConfig::GetRemoteConfigIntValue("unknown"), 0);
}

TEST_F(ShellTest, OneInputDispatcherSurvives) {
    const engine::SceneAsset scene("scene", support::Yaml("objects: [{name: input, InputDispatcher: {}}]"));
    engine::App().Start(scene);
    // The same scene is loaded a second time beside the first, which brings a second dispatcher;
    // one is left after the tick.
    engine::Scenes().Load(scene, engine::LoadSceneMode::Additive);
    Tick();
    EXPECT_EQ(engine::Scenes().FindComponents<engine::InputDispatcher>().size(), 1u);
}

}  // namespace
}  // namespace torvane
