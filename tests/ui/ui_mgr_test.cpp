#include "ui/core/ui_mgr.hpp"

#include "engine/canvas/hit_test.hpp"
#include "engine/scene/destruction.hpp"
#include "ui/core/object_pool_manager.hpp"
#include "ui/game_test.hpp"
#include "ui/rooms/ui_build_room_panel.hpp"

namespace torvane {
namespace {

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
    EXPECT_EQ(Ui().Open<UIWaitPanel>({}, [&] { ++opened; }), first);
    EXPECT_EQ(opened, 1);
    const int order = first->sortingLayer;

    first->CloseSelf();
    const auto second = Ui().Open<UIWaitPanel>();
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

TEST_F(UIMgrTest, TheWaitingOverlayCountsItsRequests) {
    for (const bool enable : {false, true, true, false}) Ui().EnableWaiting(enable);
    Tick();
    EXPECT_EQ(engine::TopUiHitAt({270, 480})->Name(), "UIWaitPanel");
    Ui().EnableWaiting(false);
    EXPECT_FALSE(engine::Scenes().FindObject("UIWaitPanel"));
}

TEST_F(UIMgrTest, ThePoolTopsItselfUpAndSkipsADestroyedReturn) {
    ObjectPoolManager& pool = *ObjectPoolManager::Instance();
    const auto parked = [&, before = pool.Owner().ChildCount()] {
        return std::ranges::count(pool.Owner().Children(), false, &engine::SceneObject::ActiveSelf) - before;
    };
    pool.InitPool(engine::SceneObject::Create("spark"), "spark", 4);
    engine::SceneObject& kept = *pool.Get("spark");
    EXPECT_EQ(parked(), 3);
    engine::SceneObject& lost = *pool.Get("spark");
    EXPECT_EQ(parked(), 7);

    pool.ReleaseDelay("spark", kept, 0.5f);
    pool.ReleaseDelay("spark", lost, 0.5f);
    engine::Destroy(lost);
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
    parked.erase(parked.begin(), parked.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_EQ(parked.size(), 3);
    const engine::Ref<engine::SceneObject> survivor(*parked.back());
    for (std::size_t i = 0; i + 1 < parked.size(); ++i) engine::Destroy(*parked[i]);
    Tick();
    engine::SceneObject* got = pool.Get("ember");
    ASSERT_TRUE(got);
    EXPECT_EQ(got, survivor.Get());
    EXPECT_TRUE(got->ActiveSelf());
}

}  // namespace
}  // namespace torvane
