/*
 * Drives the desktop host's dialogs, purchases and device queries. A request goes in through the
 * OVNative bridge or as a game command, the host shows a HostDialog in the scene, a test taps one
 * of its buttons, and the answer comes back as a message, callback or event. Dialogs and answers
 * need ticks to arrive, so the order of ticks and taps matters.
 */
#include "desktop/host/desktop_host.hpp"

#include "base/settings/setting_asset.hpp"
#include "engine/canvas/button.hpp"
#include "engine/canvas/text.hpp"
#include "engine/platform/system_info.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/scenes.hpp"
#include "native/ov_native.hpp"
#include "native/purchases/iap_system.hpp"
#include "native/purchases/product_catalogue.hpp"
#include "native/rz_application.hpp"
#include "support/canvas_test.hpp"
#include "support/project_folders.hpp"

namespace torvane {
namespace {

using namespace ORVIK;
using testing::ElementsAre;

constexpr const char* Catalogue = R"(<?xml version="1.0"?><plist><array>
    <dict><key>productID</key><string>gems</string><key>productType</key><string>1</string>
          <key>productPrice</key><string>$0.99</string></dict>
    <dict><key>productID</key><string>xxxxxxxxx</string><key>productType</key><string>2</string>
          <key>productPrice</key><string>$2.99</string></dict></array></plist>)";

class Desktop : public support::CanvasTest {
protected:
    Desktop() { SetHost(std::make_shared<DesktopHost>()); }

    static OVNative& Native() { return OVNative::Instance(); }
    static Velmora::IArchitecture& Game() { return Velmora::GameArchitecture::Interface(); }
    // Answers from dialogs are held back until an RZApplication is in the scene to receive them.
    static void AddCallbackObject() { engine::SceneObject::Create("Shell").AddComponent<RZApplication>(); }
    static HostDialog* Dialog() { return engine::Scenes().FindComponent<HostDialog>(); }
    static void PressBack() { Native().CallAction_Void(OVNativeAction::ACTION_VOID_CONFIRM_QUIT); }

    // Ticks once so that a requested dialog can open, and once more so that its answer can be
    // delivered. A failed assertion here leaves only this helper; the calling test runs on.
    void Answer(const std::string& button) {
        Tick();
        ASSERT_TRUE(Dialog());
        Tap(*Dialog()->Owner().Find("canvas/panel/buttons/" + button));
        Tick();
    }

    /// The shipped content, but for the catalogue.
    void OpenShop() {
        const engine::Path content = folder.Path() / "content";
        support::WriteText(content / ProductCatalogueFile, Catalogue);
        for (const auto& entry : std::filesystem::directory_iterator(support::BuildFolder() / "data")) {
            std::error_code alreadyThere;
            // The catalogue is written first, so a link that would replace it fails; the error
            // code swallows that, and the written one stays.
            std::filesystem::create_symlink(entry.path(), content / entry.path().filename(), alreadyThere);
        }
        engine::AppFolders().readOnly = content;
        AddCallbackObject();
        Game().RegisterEvent<PurchaseFinishEvent>(
            [this](const PurchaseFinishEvent& e) { results.push_back(e.result); });
    }

    // Answer insists on a dialog, so even a product missing from the catalogue must bring one up.
    void Buy(const char* product, const char* button) {
        Game().SendCommand(InAppPurchaseCommand(product, 0));
        Answer(button);
    }

    std::vector<IapResult> results;
};

TEST_F(Desktop, TheBackKeyAsksBeforeQuittingAndTheDialogTakesEveryTap) {
    AddCallbackObject();
    int clicks = 0;
    Show("{name: below, UiRect: {anchor: stretch}, Image: {}, Button: {}}").Require<engine::Button>().onClick.Add([&] {
        ++clicks;
    });

    PressBack();
    Tick();
    // The corner belongs to the stretched button underneath, so a click would be counted if the
    // dialog let the tap through.
    Tap({5, 5});
    Answer("btnNo");
    EXPECT_EQ(clicks, 0);
    PressBack();
    // The second press takes back the first, leaving neither a dialog nor a quit.
    PressBack();
    Tick(2);
    EXPECT_FALSE(Dialog());
    EXPECT_FALSE(engine::App().HasQuit());

    PressBack();
    Answer("btnYes");
    EXPECT_TRUE(engine::App().HasQuit());
}

TEST_F(Desktop, AnswersWaitForTheirTargetAndKeepTheirOrder) {
    std::vector<std::string> heard;
    Native().handleMessageExtra = [&](int, const std::string& message) { heard.push_back(message); };
    Native().ShowMessageBoxYesNo("Title", "First?", 4, nullptr);
    Native().ShowMessageBox("Second, without a title");
    Answer("btnNo");
    Answer("btnYes");
    // Adding the receiver delivers nothing by itself; both answers come with the next tick, the
    // first asked first.
    AddCallbackObject();
    EXPECT_TRUE(heard.empty());
    Tick();
    EXPECT_THAT(heard, ElementsAre("4#$#N#$#3", "-1#$#O#$#7"));
}

TEST_F(Desktop, TheBridgesOwnRequestsAreAnsweredWithTheirTags) {
    OpenShop();
    std::vector<std::string> heard;
    const auto recorder = [&](int tag, const std::string& value) { heard.push_back(fmt::format("{} {}", tag, value)); };
    // A declined purchase is reported here and not to its recorder, which is why tag 8 is not
    // heard.
    Native().OnIapFail.Add([&](const std::string& id) { heard.push_back("fail " + id); });

    Native().ShowMessageBoxCustomYes(R"({"title": "News", "message": "A new hall opened."})", 5, recorder);
    Tick();
    ASSERT_TRUE(Dialog());
    std::vector<std::string> shown;
    for (const auto* text : Dialog()->Owner().GetComponentsInChildren<engine::Text>()) shown.push_back(text->GetText());
    EXPECT_THAT(shown, testing::IsSupersetOf({"News", "A new hall opened."}));
    Answer("btnYes");
    Native().InAppRestore(6, recorder);
    Native().ShowARCamera(7, "top.png", true, true, false, false, recorder, false, "");
    Tick();
    Native().InAppPurchase(8, "gems", recorder);
    Answer("btnNo");
    Native().InAppPurchase(9, "gems", recorder);
    Answer("btnYes");
    Tick();
    EXPECT_THAT(heard, ElementsAre("5 Y", "6 R", "7 N", "fail gems", "9 gems"));
    EXPECT_TRUE(Native().IsInAppPurchased("gems"));
}

TEST_F(Desktop, EveryPurchaseEndsInOneResultAndOnlyOneProductRemovesAds) {
    OpenShop();
    Buy("gems", "btnNo");
    Buy("gems", "btnYes");
    Buy("other", "btnYes");
    EXPECT_FALSE(Native().IsAdsRemoved());
    EXPECT_TRUE(Game().SendQuery(GetSkuInfoQuery("gems"))->valid);
    // The catalogue's $0.99 is logged without its currency sign.
    EXPECT_TRUE(log.Contains("Remote SKU Info : gems, Price : 0.99"));
    Buy("xxxxxxxxx", "btnYes");

    Restart();
    // The built-in resources are opened from the shipped data, and only then does OpenShop switch
    // to the test's content again.
    engine::AppFolders().readOnly = support::BuildFolder() / "data";
    engine::Resources().OpenBuiltIn();
    SetHost(std::make_shared<DesktopHost>());
    OpenShop();
    EXPECT_TRUE(Native().IsAdsRemoved());
    // Ownership outlasted the restart, so buying again ends as repeated. Five results also mean
    // that the handler from the first OpenShop went with the restart, or this purchase would be
    // counted twice.
    Buy("xxxxxxxxx", "btnYes");
    using enum IapResult;
    EXPECT_THAT(results, ElementsAre(UserCancelled, Success, InvalidSku, Success, RepeatedPurchase));
}

TEST_F(Desktop, DescribesTheDevice) {
    engine::SystemInfo().SetLocale("zh_CN.UTF-8@pinyin");
    EXPECT_EQ(Native().GetOVSystemLanguage(), OVLanguage::ChineseSimplified);
    EXPECT_EQ(Native().GetChannelName(), "DESKTOP");
    EXPECT_FALSE(Native().IsInterstitialReady());

    const std::string id = Native().GetDeviceUID();
    // Development swaps the device's own id for the one in the settings; the restart clears that
    // flag, and the own id must come back unchanged.
    engine::App().SetDevelopment(true);
    EXPECT_EQ(Native().GetDeviceUID(), SettingReader::AssetObject().developerDeviceId);
    EXPECT_NE(Native().GetDeviceUID(), id);
    Restart();
    SetHost(std::make_shared<DesktopHost>());
    EXPECT_EQ(Native().GetDeviceUID(), id);
}

}  // namespace
}  // namespace torvane
