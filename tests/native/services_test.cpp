/*
 * Exercises the bridge's services from both sides: requests must reach the host as exact lines,
 * and the host's texts must come back as typed answers. Several tests depend on state the bridge
 * holds between calls, such as the start, the cached channel, the last video or the first press.
 * Time, locale and network come from the fixture or the engine's settings, so the results can be
 * repeated. The last test uses other back ends, which must leave the host alone.
 */
#include "engine/platform/screen.hpp"
#include "engine/platform/system_info.hpp"
#include "engine/scene/application.hpp"
#include "native/backends/ios_native.hpp"
#include "native/backends/web_native.hpp"
#include "native/channel_utils.hpp"
#include "scripted_host.hpp"

namespace ORVIK {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;
using Services = NativeTest;

TEST_F(Services, RequestsCarryTheirCodesAndTexts) {
    OVNative& n = Native();
    // Start comes first because a banner shown before it quits the application. The calls it makes
    // are then discarded, so each case below sees only its own.
    n.Start();
    host->Take();
    const std::vector<std::string> values = {"3", "won"};
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { n.ShowBanner("", '5', -2, -1); }, "void 12 5,-2,-1,0,0,,0,0"},
        {[&] { n.ShowInterstitial(InterstitialLocation::LevelComplete); }, "void 31 3"},
        {[&] { n.ShowFeedList(10, 20.5, 300, 50); }, "void 139 10.00|||20.50|||300.00|||50.00"},
        {[&] { n.ShowFloatAds(0.5, 12); }, "void 7021 0.50,12.00"},
        {[&] { n.SetOrvikNativeAndroidVersion(2); }, "text 136 2"},
        {[&] { n.ShowMessageBox("Error", "Try again"); }, "callback 7 -1 Error|Try again"},
        {[&] { n.PromptForRating("Rate", "Like it?", "u", false); }, "void 23 Rate,Like it?,u,0"},
        {[&] { n.FirstTimeRating("t", "m", "u"); }, "void 124 t,m,u"},
        {[&] { n.RateDoRating("u"); }, "void 88 ,,u"},
        {[&] { n.OpenURL("p", true); }, "void 1 p|||1"},
        {[&] { n.SharePhoto("file", "text", "id"); }, "void 8 id|file|text"},
        {[&] { n.ShowARCamera(9, "top", true, false, false, true, {}, true, "x"); }, "callback 30 9 top|1|0|0|1|1|x"},
        {[&] { n.UmengEvent("level", values); }, "void 43 level,3,won"},
        {[&] { n.GameCenterSubmitAchievement(50, "a1"); }, "void 62 50.00,a1"},
        {[&] { n.ShowMoreGameButton(-1, -1, 100, 40, "id", "u", '1', true); }, "void 19 -1,-1,100,40,1,id,u,1"},
        {[&] { n.UpdateMoreGameData("id"); }, "void 21 ,0,id"},
        {[&] { RZAdUtils::ShowChartboost(ChartboostLevel::LEVEL_RESUME); }, "ad 2000 2"},
    };
    for (const auto& [request, call] : cases) {
        request();
        // Matches the whole list, so a request that makes a second call fails as well.
        EXPECT_THAT(host->Take(), ElementsAre(call));
    }
}

TEST_F(Services, AnswersAreRead) {
    host->answers = {{102, "{320,50}"}, {112, "v-1"}, {138, "10"}, {155, "2"}, {1000, "Y"}, {1303, "Y"}, {1502, "x"}};
    EXPECT_EQ(Native().GetBannerRealSize('5'), engine::Vec2(320, 50));
    EXPECT_EQ(Native().GetDeviceUID(), "v-1");
    EXPECT_EQ(Native().GetGDPRAdsConsent(), GDPRConsentStatus::NO_USER_CONSENT);
    EXPECT_EQ(Native().GetUserLevel(), 2);
    EXPECT_FALSE(RZChannelUtils::IsForceGetFreeItem());
    EXPECT_EQ(RZChannelUtils::GetNotchWidth(), 0);
    engine::SystemInfo().SetLocale("zh_TW");
    EXPECT_EQ(RZChannelUtils::GetLanguageByChannel(), OVLanguage::Chinese);

    // The table has no entry for 126 yet, and that empty answer isn't cached. The first channel
    // name that isn't empty is, so SECOND goes unseen.
    EXPECT_EQ(Native().CachedChannelName(), "");
    host->answers[126] = "FIRST";
    Native().CachedChannelName();
    host->answers[126] = "SECOND";
    EXPECT_EQ(Native().CachedChannelName(), "FIRST");
}

TEST_F(Services, LanguageCodesAreMapped) {
    using enum OVLanguage;
    // The script outweighs the region: zh-Hant-CN is Traditional although CN alone gives
    // Simplified. A bare "zh" counts as Traditional, letter case doesn't matter, and languages
    // without a match fall back to English.
    const std::pair<const char*, OVLanguage> cases[] = {{"zh-Hans-CN", ChineseSimplified},
                                                        {"zh_CHS", ChineseSimplified},
                                                        {"zh_CN", ChineseSimplified},
                                                        {"zh-Hant-CN", ChineseTraditional},
                                                        {"zh-HK", ChineseTraditional},
                                                        {"zh", ChineseTraditional},
                                                        {"pt-BR", Portuguese},
                                                        {"JA", Japanese},
                                                        {"it", English},
                                                        {"unknown", English},
                                                        {"", English}};
    for (const auto& [code, language] : cases) {
        host->answers[113] = code;
        EXPECT_EQ(Native().GetOVSystemLanguage(), language) << code;
    }
}

TEST_F(Services, ABannerBeforeTheStartQuits) {
    const engine::LogCapture errors(engine::LogLevel::Error);
    Native().ShowBanner("", '5', -2, -1);
    // The quit is checked after a frame has run; the banner request itself never reaches the host.
    Tick();
    EXPECT_THAT(host->Take(), IsEmpty());
    EXPECT_TRUE(engine::App().HasQuit());
    EXPECT_EQ(errors.Count("RZUtils not started, quiting!"), 1);
}

TEST_F(Services, ThePlayButtonShowsOneInterstitialARunButNotAtTheFirstPress) {
    const auto pressAfter = [&](double seconds) {
        clock->Advance(seconds);
        Native().ShowInterstitialOnPlayButton();
        return host->Take();
    };
    EXPECT_THAT(pressAfter(0), IsEmpty());
    // Exactly 3 s after the first press is still too early; 3.1 s is enough. A press 10 s later
    // shows nothing, because this run has had its one.
    EXPECT_THAT(pressAfter(3), IsEmpty());
    EXPECT_THAT(pressAfter(0.1), ElementsAre("void 31 1"));
    EXPECT_THAT(pressAfter(10), IsEmpty());
    Restart();
    Connect();
    // The first press is remembered across the restart, while the limit of one a run starts anew,
    // so this press shows at once.
    EXPECT_THAT(pressAfter(0), ElementsAre("void 31 1"));
}

TEST_F(Services, ARewardGoesToTheLatestVideoThatWasStarted) {
    std::vector<int> refusals;
    Native().OnRewardedVideoNotReady = [&](int reason) { refusals.push_back(reason); };
    engine::SystemInfo().SetReachability(engine::NetworkReachability::NotReachable);
    Native().ShowRewardedVideo("gems", true);
    engine::SystemInfo().SetReachability(engine::NetworkReachability::ViaCarrier);
    Native().ShowRewardedVideo("gems", true);
    // Reason 1 is given without a network; reason 2 with one, when the host has no ready video.
    EXPECT_THAT(refusals, ElementsAre(1, 2));

    host->answers[52] = "1";
    Native().ShowRewardedVideo("coins", true);
    EXPECT_EQ(host->Take().back(), "void 51 coins");
    // The message names no item, as its middle field is empty. The reward goes to coins, since
    // both requests for gems were refused and never started a video.
    Up("1#$##$#53");
    EXPECT_TRUE(Native().IsRewardItemUnlocked("coins"));
    EXPECT_FALSE(Native().IsRewardItemUnlocked("gems"));
    Native().ShowRewardedVideo("coins", true);
    // Starting another video for an item takes back its earlier unlock.
    EXPECT_FALSE(Native().IsRewardItemUnlocked("coins"));

    Native().SetAdsRemoved(true);
    // With ads removed, the first argument decides: true makes the video unavailable, false leaves
    // it available.
    EXPECT_FALSE(Native().IsRewardedVideoReady(true, "coins"));
    EXPECT_TRUE(Native().IsRewardedVideoReady(false, "coins"));
}

TEST_F(Services, RemindersFallOnTheirDaysAndNeverAtNight) {
    // The first wait aims at the same time tomorrow, but a night hour moves back to 22:00. From
    // 14:30 it is 24 h; from 3:00 it is 19 h, still today; from 23:30 it is 22.5 h. The b
    // reminders come at 12:00, one, three and five days after the first one's date, and the c ones
    // at 18:00, two, four and six days after. For 14:30, 163800 s is 45.5 h, which is noon on the
    // second day.
    const std::pair<minutes, std::array<int, 7>> cases[] = {
        {14h + 30min, {86400, 163800, 336600, 509400, 271800, 444600, 617400}},
        {3h, {68400, 118800, 291600, 464400, 226800, 399600, 572400}},
        {23h + 30min, {81000, 131400, 304200, 477000, 239400, 412200, 585000}},
    };
    for (const auto& [timeOfDay, waits] : cases) {
        clock->SetUtcNow(sys_days(2025y / 3 / 1) + timeOfDay);
        // The second text offers two choices that are both b, so the result is the same whichever
        // is taken.
        Native().AddCommonLocalNotifications("a", "b|||b", "c");
        std::vector<std::string> expected;
        for (const int wait : waits) {
            // The number of lines built so far picks the letter: one a, three b, then three c.
            expected.push_back(fmt::format("void 50 {}|{}|0|notifi.mp3", "abbbccc"[expected.size()], wait));
        }
        EXPECT_EQ(host->Take(), expected);
    }
}

TEST_F(Services, TheOtherBackEndsAnswerWithoutAHost) {
    OVNative_IOS ios;
    std::string answer;
    ios.ShowMessageBoxYesNo("a|b", 1, [&](int, const std::string& value) { answer = value; });
    // The first field repeats the tag 1 given with the box, which leads the answer to its
    // callback.
    ios.Native_Callback("1#$#Y#$#3");
    EXPECT_EQ(answer, "Y");
    EXPECT_EQ(ios.GetChannelName(), "APP_STORE");
    EXPECT_EQ(ios.GetBannerRealSize('4'), engine::Vec2(728, 90));

    OVNative_H5 web;
    EXPECT_EQ(web.GetChannelName(), "UNKNOWN_H5");
    // A second instance reports the same id, so the id isn't tied to one object.
    EXPECT_EQ(web.GetDeviceUID(), OVNative_H5().GetDeviceUID());
    EXPECT_EQ(web.GetDeviceType(), "unknown");
    engine::Screen().SetSize({2436, 1125});
    EXPECT_EQ(web.GetDeviceType(), "iPhoneX");
    EXPECT_THROW(web.StartBanner(), std::logic_error);
    EXPECT_THAT(host->Take(), IsEmpty());
}

}  // namespace
}  // namespace ORVIK
