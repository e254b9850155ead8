/*
 * Checks the bridge between the game and its native host. Messages come in through Up as a tag, a
 * value and a code joined by "#$#", and the code decides whether a waiting callback, a notice or a
 * broadcast to scene objects gets the value. The fixture writes what its callbacks hear into one
 * list, so the tests check order as well as content, and host->Take tells which calls went out.
 * Further tests cover purchases, restarts and files.
 */
#include "engine/scene/application.hpp"
#include "scripted_host.hpp"

namespace ORVIK {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bridge : public NativeTest {
protected:
    NativeCallback Recorder(const std::string& name) {
        return [=, this](int tag, const std::string& value) {
            heard.push_back(fmt::format("{} {} {}", name, tag, value));
        };
    }

    template <class... Args>
    void Listen(engine::Listeners<Args...>& notice, const std::string& name) {
        // The fold starts from the name and adds a space and the text of each argument: 2 and
        // "banner" give "click 2 banner", and a notice without arguments gives the name alone. The
        // callbacks hold a pointer to the fixture and must not be called after it is gone.
        notice.Add([=, this](const Args&... args) { heard.push_back((name + ... + fmt::format(" {}", args))); });
    }

    /// A hook holds one callback: this one replaces what it held.
    template <class... Args>
    void Listen(std::function<void(Args...)>& hook, const std::string& name) {
        hook = [=, this](Args... args) { heard.push_back((name + ... + fmt::format(" {}", args))); };
    }

    std::vector<std::string> heard;
};

struct Refreshable final : engine::Component {
    static void Describe(engine::Fields<Refreshable>& fields) { fields.Handler("Refresh", &Refreshable::Refresh); }
    // Appending, not assigning, lets a second delivery show up in the text.
    void Refresh(const std::string& value) { received += value; }

    std::string received;
};

TEST_F(Bridge, OnlyTheLatestCallbackOfACodeFiresAndOnlyOnce) {
    Listen(Native().handleMessageExtra, "extra");
    // The game may hold the bridge by its interface alone.
    INative& bridge = Native();
    bridge.ShowMessageBoxYesNo("a|b", 6, Recorder("old"));
    bridge.ShowMessageBoxYesNo("a|b", 7, Recorder("new"));
    for (const char* message : {"7#$#abc#$#3", "7#$#abc#$#3"}) Up(message);
    bridge.Native_Callback("0#$#x#$#-1");
    // The first answer uses up the callback, so the repeated message reaches the extra notice
    // alone. Code -1 calls "new" once more, this time after the extra notice. The question with
    // tag 6 is never answered, because the second one took its place.
    EXPECT_THAT(heard, ElementsAre("new 7 abc", "extra 3 7#$#abc#$#3", "extra 3 7#$#abc#$#3", "extra -1 0#$#x#$#-1",
                                   "new 0 x"));
}

TEST_F(Bridge, ACallbackMayAskAFollowUpQuestion) {
    // The second question uses the same code from inside the first one's callback. If the bridge
    // cleared the callback after running it, and not before, the new one would be lost.
    Native().ShowMessageBoxYesNo("first|", 1,
                                 [&](int, auto&) { Native().ShowMessageBoxYesNo("next|", 2, Recorder("next")); });
    Up("1#$#Y#$#3");
    Up("2#$#N#$#3");
    EXPECT_THAT(heard, ElementsAre("next 2 N"));
}

TEST_F(Bridge, MalformedMessagesDoNoHarm) {
    Native().ShowMessageBoxYesNo("a|b", 0, Recorder("answer"));
    Listen(Native().OnAdsClick, "click");
    Listen(Native().OnAdRevenue, "revenue");
    // The messages have too few or too many parts, a tag or id that isn't a number, a code too
    // large for an int, or a payload that isn't a JSON object. The two bad revenue payloads are
    // the ones that get logged.
    for (const char* message : {"", "0#$#3", "0#$#a#$#b#$#3", "x#$#a#$#3", "0#$#a#$#99999999999", "0#$##$#122",
                                "0#$#?|x#$#122", "1#$#payload#$#188", "1#$#[1]#$#188", "0#$#Refresh#$#56"}) {
        Up(message);
    }
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(log.Count("Failed To Parse Ad Revenue Info : "), 2);
}

TEST_F(Bridge, UpMessagesRaiseTheirNotices) {
    Listen(Native().handleMessageExtra, "extra");
    Listen(Native().OnAdsClick, "click");
    Listen(Native().OnAdRevenue, "revenue");
    Listen(Native().OnRewardedVideoLoadFail, "replaced");
    Listen(Native().OnRewardedVideoLoadFail, "fail");
    Listen(Native().OnFeedListHide, "hide");
    RZApplication::AppInstance()->onMoreGameEventCallback.Add(
        [&](MoreGameEvent e) { EXPECT_EQ(e, MoreGameEvent::Close); });
    // Missing parts arrive as empty text: "3" without a "|" gives "click 3 ", and the revenue line
    // has two gaps for the JSON fields left out. Messages with a notice of their own don't reach
    // "extra".
    for (const char* message : {"0#$#2|banner#$#122", "0#$#3#$#122", "0#$#404#$#185", "0#$##$#142", "0#$##$#69",
                                "0#$##$#94", R"(0#$#{"adFormat":2,"adRevenue":0.5,"adNetwork":"n"}#$#188)"}) {
        Up(message);
    }
    EXPECT_THAT(heard, ElementsAre("click 2 banner", "click 3 ", "fail 404", "hide", "revenue 2 0.5  n "));

    Listen(Native().OnUserConfirmQuit, "quit");
    // This comes last because confirming also quits the application.
    Up("0#$##$#16");
    Tick();
    EXPECT_EQ(heard.back(), "quit");
    EXPECT_TRUE(engine::App().HasQuit());
}

TEST_F(Bridge, ABroadcastReachesDeclaredHandlersOfActiveObjects) {
    auto& shown = engine::SceneObject::Create("shown").AddComponent<Refreshable>();
    auto& hidden = engine::SceneObject::Create("hidden").AddComponent<Refreshable>();
    hidden.Owner().SetActive(false);
    // Only the first comma separates the name from the value, so the handler gets "1,2" whole.
    Up("0#$#Refresh,1,2#$#56");
    Up("0#$#SetEnabled,0#$#56");
    EXPECT_EQ(shown.received, "1,2");
    EXPECT_EQ(hidden.received, "");
}

TEST_F(Bridge, APurchaseIsRecordedRemovesAdsAndSurvivesARestart) {
    Listen(Native().OnInAppPurchaseRetrySuccess, "retry");
    // No purchase is waiting yet, so this success goes to the retry notice. The same code after
    // InAppPurchase goes to its callback instead.
    Up("0#$#all#$#11");
    Native().InAppPurchase(4, "gold", Recorder("bought"));
    Up("4#$#gold#$#11");
    EXPECT_THAT(heard, ElementsAre("retry all", "bought 4 gold"));
    EXPECT_THAT(host->Take(), ElementsAre("void 35", "callback 11 4 gold", "void 35"));

    Restart();
    EXPECT_TRUE(Native().IsAdsRemoved());
    EXPECT_TRUE(Native().IsInAppPurchased("gold"));
    EXPECT_FALSE(Native().IsInAppPurchased("gems"));
    // "gems" was not bought, but the second name, "all", was, and one of the two is enough.
    EXPECT_TRUE(Native().IsInAppPurchased("gems", "all"));
}

TEST_F(Bridge, TheFirstRunLastsUntilTheSecondStart) {
    Native().Start();
    EXPECT_TRUE(Native().IsFirstRunAfterInstall());
    EXPECT_THAT(host->Take(), ElementsAre("void 137"));
    Restart();
    Native().Start();
    EXPECT_FALSE(Native().IsFirstRunAfterInstall());
}

TEST_F(Bridge, ASecondCallbackObjectDestroysItself) {
    const engine::Ref first = RZApplication::AppInstance();
    const engine::Ref second = engine::SceneObject::Create("Second").AddComponent<RZApplication>();
    // The second object is gone after a frame, which the reference shows by turning false, and the
    // first stays the instance.
    Tick();
    EXPECT_FALSE(second);
    EXPECT_EQ(RZApplication::AppInstance(), &*first);
    EXPECT_EQ(engine::App().TargetFrameRate(), 60);
    EXPECT_FALSE(first->Busy());
    // 0.02 s is longer than one frame at 60 per second, about 0.0167 s.
    clock->Advance(0.02);
    EXPECT_TRUE(first->Busy());
}

TEST_F(Bridge, FilesLiveInThePersistentFolderAndFailuresAreRaised) {
    const std::string root = engine::AppFolders().persistent;
    EXPECT_EQ(Native().GetWritableFolderPath("", false), root + "/");
    EXPECT_EQ(Native().GetCachesFolderPath("a"), root + "/a/");
    EXPECT_TRUE(Native().CreatePath("b/c", false));
    EXPECT_TRUE(engine::FolderExists(root + "/b/c"));

    // The folder "d" doesn't exist yet, so writing has to create it. Paths may be relative to the
    // persistent folder or absolute.
    EXPECT_TRUE(Native().WriteFileString("d/note", "text"));
    EXPECT_EQ(Native().ReadFileString(root + "/d/note"), "text");
    EXPECT_TRUE(Native().IsPathExist("d//note", true));
    EXPECT_ANY_THROW(Native().WriteFileString("d/note/below", "text"));
    // A file stands there already, so there is nothing to create.
    EXPECT_TRUE(Native().CreatePath("d/note", false));
    EXPECT_ANY_THROW(Native().CreatePath("d/note/below", false));
    Native().DeleteFile("d/note");
    EXPECT_EQ(Native().ReadFile("d/note", 0, false), std::nullopt);
    EXPECT_TRUE(log.Contains("FILE NOT EXIST:" + root + "/d/note"));
}

}  // namespace
}  // namespace ORVIK
