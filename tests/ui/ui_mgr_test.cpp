/*
 * Exercises how panels open, close, share sort orders and lock touch, and then the waiting overlay
 * and the object pool. The fixture enters the map, so the main panels are already open when a case
 * begins. A closed panel's object lives on until a later tick, so cases tick before they expect a
 * held reference to be empty. The touch lock is read as the presence of one object under the UI
 * root.
 */
#include "ui/core/ui_mgr.hpp"

#include "engine/canvas/hit_test.hpp"
#include "engine/scene/destruction.hpp"
#include "ui/core/object_pool_manager.hpp"
#include "ui/game_test.hpp"
#include "ui/main/ui_main_bottom_panel.hpp"
#include "ui/main/ui_main_panel.hpp"
#include "ui/overlays/ui_follow_panel.hpp"
#include "ui/rooms/ui_build_room_panel.hpp"

namespace torvane {
namespace {

// No template bears this name, so opening it yields an empty reference instead of a panel.
struct TemplatelessPanel final : BasePanel {};

/// Named after templates that hold no panel, or the panel of another class.
namespace standins {
struct LoadingPanelAni final : BasePanel {};
struct UIShopPanel final : BasePanel {};
}  // namespace standins

class UIMgrTest : public GameTest {
protected:
    void SetUp() override { EnterMap(); }

    static UIMgr& Ui() { return UIMgr::Instance(); }
    static bool IsTouchLocked() { return engine::Scenes().FindObject("UIRoot/UIMark") != nullptr; }
};

TEST_F(UIMgrTest, OpensAPanelOnceAndGivesItsSortOrderBack) {
    int opened = 0;
    const auto first = Ui().Open<UIWaitPanel>({}, [&] { ++opened; });
    // Opening a panel that is already open returns the same one and leaves the second callback
    // uncalled, hence 1 after two calls.
    EXPECT_EQ(Ui().Open<UIWaitPanel>({}, [&] { ++opened; }), first);
    EXPECT_EQ(opened, 1);
    const int order = first->sortingLayer;

    first->CloseSelf();
    const auto second = Ui().Open<UIWaitPanel>();
    // The first panel is closed but lives until the tick, and by now another of its class is open.
    // Closing it again must not take the second one out of the manager.
    first->CloseSelf();
    EXPECT_EQ(Ui().GetPanel<UIWaitPanel>(), second);
    EXPECT_EQ(second->sortingLayer, order);
    Tick();
    EXPECT_FALSE(first);
    EXPECT_FALSE(IsTouchLocked());
}

TEST_F(UIMgrTest, AMissingTemplateGivesNothingAndUnlocksTouch) {
    EXPECT_FALSE(Ui().Open<TemplatelessPanel>());
    EXPECT_FALSE(IsTouchLocked());
}

TEST_F(UIMgrTest, APanelThatCantBeSetUpGoesAgainAndGivesItsOrderBack) {
    // The probe records the sort order that a build panel gets from this state. The failed opens
    // below must give back what they took, or the last panel would come out with a different
    // order.
    const auto probe = Ui().Open<UIBuildRoomPanel>(101);
    const int order = probe->sortingLayer;
    probe->CloseSelf();
    TickFor(1);

    EXPECT_THROW(Ui().Open<standins::LoadingPanelAni>(), std::logic_error);
    EXPECT_THROW(Ui().Open<standins::UIShopPanel>(), std::logic_error);
    // A room panel takes a room id.
    EXPECT_THROW(Ui().Open<UIBuildRoomPanel>(std::string("101")), std::bad_any_cast);
    Tick();
    const auto children = Ui().UIRoot().Children();
    for (const std::string_view name : {"LoadingPanelAni", "UIShopPanel", "UIBuildRoomPanel"}) {
        EXPECT_EQ(std::ranges::count(children, name, &engine::SceneObject::Name), 0) << name;
    }
    EXPECT_FALSE(IsTouchLocked());
    EXPECT_EQ(Ui().Open<UIBuildRoomPanel>(101)->sortingLayer, order);
}

TEST_F(UIMgrTest, ACallbackThatThrowsLeavesTheScreenTouchable) {
    // Makes a callback that throws the given text. The text is captured by copy, since the
    // callback runs after this call has returned.
    const auto fail = [](std::string what) { return [what] { throw std::runtime_error(what); }; };
    // The build screen opens with an animation, and the overlay at once.
    const auto room = Ui().Open<UIBuildRoomPanel>(101, fail("opened late"));
    TickFor(1);
    EXPECT_FALSE(IsTouchLocked());
    Ui().Open<UIWaitPanel>({}, fail("opened at once"));
    EXPECT_FALSE(IsTouchLocked());
    room->CloseSelfWithCallBack(fail("closed"));
    TickFor(1);
    EXPECT_FALSE(IsTouchLocked());
    EXPECT_FALSE(room);
    // The exceptions are caught before they reach the test, which they would end, and are logged
    // once each.
    for (const char* what : {"opened late", "opened at once", "closed"}) EXPECT_EQ(log.Count(what), 1) << what;
    log.Take();
}

TEST_F(UIMgrTest, ClosingTheNormalPanelsSparesTheFirstAndTheOtherLayers) {
    const engine::Ref first = Ui().GetPanel<UIMainPanel>();
    ASSERT_TRUE(first);
    const auto room = Ui().Open<UIBuildRoomPanel>(101);
    const auto overlay = Ui().Open<UIWaitPanel>();
    TickFor(1);
    Ui().CloseAllNormalPanel();
    TickFor(1);
    EXPECT_FALSE(room);
    // The bottom bar counts as a normal panel too, so it goes along with the build screen.
    EXPECT_FALSE(Ui().GetPanel<UIMainBottomPanel>());
    EXPECT_EQ(Ui().GetPanel<UIMainPanel>(), first);
    EXPECT_TRUE(overlay);
    EXPECT_TRUE(Ui().GetPanel<UIFollowPanel>());
}

TEST_F(UIMgrTest, ACurtainThatIsNotThereIsLoggedAndNothingElseHappens) {
    bool finished = false;
    for (int pass = 0; pass < 2; ++pass) {
        // The second time, without the root that it would stand under.
        if (pass == 1) engine::DestroyImmediate(Ui().UIRoot());
        Ui().LoadingPanelAni(true, 0, [&] { finished = true; });
        TickFor(1.5f);
    }
    // With no curtain to move, the callback is not run, and each of the two passes logs one line.
    EXPECT_FALSE(finished);
    EXPECT_EQ(log.Count("LoadingAni  null "), 2);
    log.Take();
}

TEST_F(UIMgrTest, TheWaitingOverlayCountsItsRequests) {
    // The count stops at zero and goes 0, 1, 2, 1, so the overlay is still up. If the first call
    // took it to -1, the sequence would end at 0 and hide the overlay one request too early.
    for (const bool enable : {false, true, true, false}) Ui().EnableWaiting(enable);
    Tick();
    EXPECT_EQ(engine::TopUiHitAt({270, 480})->Name(), "UIWaitPanel");
    Ui().EnableWaiting(false);
    EXPECT_FALSE(engine::Scenes().FindObject("UIWaitPanel"));
}

TEST_F(UIMgrTest, ThePoolTopsItselfUpAndSkipsADestroyedReturn) {
    ObjectPoolManager& pool = *ObjectPoolManager::Instance();
    // Counts the inactive children beyond those that the pool held at the start; the starting
    // number is captured here, before InitPool adds any.
    const auto parked = [&, before = pool.Owner().ChildCount()] {
        return std::ranges::count(pool.Owner().Children(), false, &engine::SceneObject::ActiveSelf) - before;
    };
    pool.InitPool(engine::SceneObject::Create("spark"), "spark", 4);
    engine::SceneObject& kept = *pool.Get("spark");
    EXPECT_EQ(parked(), 3);
    engine::SceneObject& lost = *pool.Get("spark");
    // The 3 parked copies, less the one handed out, plus five new ones: the pool refills before it
    // runs empty.
    EXPECT_EQ(parked(), 7);

    pool.ReleaseDelay("spark", kept, 0.5f);
    pool.ReleaseDelay("spark", lost, 0.5f);
    engine::Destroy(lost);
    // After 0.4 seconds neither delay of 0.5 is over. After 0.6 the kept copy is back and makes 8,
    // while the destroyed one is passed over.
    TickFor(0.4f);
    EXPECT_EQ(parked(), 7);
    TickFor(0.2f);
    EXPECT_EQ(parked(), 8);
    EXPECT_FALSE(pool.Get("unknown"));
}

TEST_F(UIMgrTest, APooledCopyDestroyedWhileParkedIsPassedOver) {
    ObjectPoolManager& pool = *ObjectPoolManager::Instance();
    const std::size_t before = pool.Owner().ChildCount();
    pool.InitPool(engine::SceneObject::Create("ember"), "ember", 3);
    std::vector<engine::SceneObject*> parked;
    for (engine::SceneObject* child : pool.Owner().Children()) parked.push_back(child);
    // New children stand at the end, so dropping the earlier ones leaves the three copies made
    // here.
    parked.erase(parked.begin(), parked.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_EQ(parked.size(), 3);
    const engine::Ref<engine::SceneObject> survivor(*parked.back());
    // Destroys all but the last copy, and the tick lets that take effect. Get must then pass over
    // two dead copies and hand out the survivor, switched on.
    for (std::size_t i = 0; i + 1 < parked.size(); ++i) engine::Destroy(*parked[i]);
    Tick();
    engine::SceneObject* got = pool.Get("ember");
    ASSERT_TRUE(got);
    EXPECT_EQ(got, survivor.Get());
    EXPECT_TRUE(got->ActiveSelf());
}

}  // namespace
}  // namespace torvane
