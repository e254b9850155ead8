/*
 * Checks the shared instances that are reached by a static call: scene components, setting assets
 * and the routine manager. The scene tests follow an instance through loads, duplicates and
 * destruction, and the settings tests show which asset wins and how a JSON file is laid over it.
 * The routine tests count frames, because the order between queues shows only in what each Tick
 * runs.
 */
#include <numeric>

#include "base/routines/routine_manager.hpp"
#include "base/settings/setting_asset.hpp"
#include "base/settings/tween_curve_utils.hpp"
#include "base/singletons/asset_singleton.hpp"
#include "base/singletons/scene_singleton.hpp"
#include "engine/scene/destruction.hpp"
#include "support/engine_test.hpp"

namespace ORVIK {
namespace {

using engine::SceneObject;
using support::Yaml;
using SingletonsTest = support::EngineTest;

// Counts its Init calls, so that a test can tell one initialisation from several.
struct Keeper final : SceneSingleton<Keeper> {
    void Init() override { ++initCount; }

    int initCount = 0;
};

struct Counting final : BaseSettingAsset<Counting> {
    void OnCreatedRuntime() override { ++reads; }

    int reads = 0;
};

TEST_F(SingletonsTest, ASceneSingletonSurvivesLoadsAndStaysGoneOnceDestroyed) {
    const engine::Ref<Keeper> keeper = Keeper::Instance();
    engine::Scenes().Load(engine::SceneAsset("Next", Yaml("objects: []")), engine::LoadSceneMode::Single);
    // The instance hangs below Boot under the name of its class, and a Single load, which replaces
    // the scene, leaves it alone.
    EXPECT_EQ(keeper->Owner().FullPath(), "Boot/Keeper");
    EXPECT_EQ(keeper->initCount, 1);
    engine::DestroyImmediate(keeper->Owner());
    // After destruction Instance gives an empty reference and does not create a successor.
    EXPECT_FALSE(Keeper::Instance());
}

TEST_F(SingletonsTest, DuplicatesAreDestroyedWithOrWithoutAParent) {
    const engine::Ref keeper = SceneObject::Create("First").AddComponent<Keeper>();
    const engine::Ref orphan = SceneObject::Create("Orphan");
    const engine::Ref holder = SceneObject::Create("Holder");
    orphan->AddComponent<Keeper>();
    EXPECT_TRUE(log.Contains("Destroy unused instances of Keeper   Boot has/have 0 child(ren)"));
    // Holder has no other child, so it goes together with the duplicate below it.
    SceneObject::Create("Only", holder.Get()).AddComponent<Keeper>();
    Tick();
    EXPECT_FALSE(orphan || holder);
    EXPECT_EQ(Keeper::Instance(), keeper);
}

TEST_F(SingletonsTest, ASettingAssetHearsOfEveryRead) {
    Counting::Instance();
    // OnCreatedRuntime is called for each read, not just for the one that first loads the asset:
    // the line above and this one make 2.
    EXPECT_EQ(Counting::Instance().reads, 2);
}

TEST_F(SingletonsTest, SettingsComeFromTheSubGameFirstAndAreRequired) {
    // Without a built-in asset the read throws; there is no fallback to default settings.
    EXPECT_THROW(SettingReader::AssetObject(), std::runtime_error);
    SetBuiltIn({{"SettingAsset", "SettingAsset", Yaml("GameName: Main")},
                {"SubGameSettingAsset", "SettingAsset", Yaml("GameName: Sub")}});
    SettingAsset& settings = SettingReader::AssetObject();
    EXPECT_EQ(settings.GameName, "Sub");

    const engine::Path json = engine::AppFolders().readOnly / "settingasset.json";
    // GameName is valid and comes first, but the list given for IsStaging makes the whole read
    // fail. "Half" must not stick: the name is still "Sub" after the next reset, whose text has no
    // GameName.
    support::WriteText(json, R"({"GameName": "Half", "IsStaging": []})");
    EXPECT_THROW(SettingReader::ResetToStreamingAssetJson(), engine::ContentError);
    support::WriteText(
        json,
        R"({"Language": 22, "ResLoadFrom": 2, "CDNBaseUrl": "https://cdn.example", "CDNServerHost": "ping.example", "other": 1,
                                 "DeployTarget": 2, "channels": [{"appID": "a"}, {"channelType": 2, "appID": "b"}]})");
    SettingReader::ResetToStreamingAssetJson();
    EXPECT_EQ(settings.GameName, "Sub");
    EXPECT_EQ(settings.Language, OVLanguage::Japanese);
    EXPECT_EQ(settings.GetBaseUrl(), "https://cdn.example///");
    EXPECT_EQ(settings.PingUrl(), "ping.example");
    // Channel b has the channelType 2 that equals the DeployTarget, while a gives no type.
    EXPECT_EQ(settings.GetCurrent()->appID, "b");
}

TEST_F(SingletonsTest, CurvesAreFoundByNameInTheirFolder) {
    // Stray is an asset of the right type but lies outside the AnimationCurves folder, so its name
    // finds nothing.
    SetBuiltIn({{"AnimationCurves/Flat", "AnimationCurveAsset", Yaml("curve: 3")}, {"Stray", "AnimationCurveAsset"}});
    EXPECT_EQ(TweenCurveUtils::GetCurve("Flat")->Evaluate(0), 3);
    EXPECT_FALSE(TweenCurveUtils::GetCurve("Stray"));
}

TEST_F(SingletonsTest, QueuesAdvanceSideBySideAfterTheImmediateOnes) {
    const auto manager = RoutineManager::Instance();
    std::string ran;
    const auto note = [&](const char* text) { return [&ran, text] { ran += text; }; };
    for (const char* text : {"a", "b", "c"}) manager->QueueAction("letters", note(text));
    manager->QueueAction("digits", [&] { manager->QueueAction("new", note("n")); });
    manager->ImmediateAction([&] { manager->ImmediateAction(note("!")); });
    manager->DoAction({note("X"), note("Y")});
    for (int i = 0; i < 2; ++i, ran += '|') Tick();
    // In the first frame the nested immediate action still runs ahead of the queues, then letters
    // gives a, digits merely queues n, and Y, the second step of the list, follows. The second
    // frame takes b and n.
    EXPECT_EQ(ran, "X!aY|bn|");

    manager->ClearQueue("letters");
    // The trailing 7 is handed to the action when its delay of one second is over.
    manager->DoAction(RoutineRunner::ActionAfterDelay([&](int number) { ran = std::to_string(number); }, 1, 7));
    manager->DoAction(RoutineRunner::ActionAfterDelay(note("late"), 3));
    TickFor(2);
    // Two seconds have gone by, so "late" with its delay of three is still waiting. The next
    // TickFor goes past its time and shows that Dispose has cancelled it.
    manager->Dispose();
    TickFor(2);
    EXPECT_EQ(ran, "7");
}

TEST_F(SingletonsTest, ALongQueueKeepsItsOrderWhileItIsFedAndWorkedOff) {
    const auto manager = RoutineManager::Instance();
    std::vector<int> ran;
    int queued = 0;
    // The number is drawn when the action is queued, not when it runs, so ran records the order of
    // queueing.
    const auto queueOne = [&] { manager->QueueAction("long", [&ran, number = queued++] { ran.push_back(number); }); };
    for (int i = 0; i < 300; ++i) queueOne();
    for (int frame = 0; frame < 400; ++frame) {
        if (frame % 2 == 0) queueOne();
        Tick();
    }
    // One action runs per frame, which makes 400. In all 300 + 200 are queued, so the queue never
    // runs dry and 100 are left over.
    std::vector<int> expected(400);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(ran, expected);
}

TEST_F(SingletonsTest, ADisposedRoutineManagerDropsWhatItIsGiven) {
    const auto manager = RoutineManager::Instance();
    manager->Dispose();
    Tick();
    bool ran = false;
    EXPECT_NO_THROW({
        manager->QueueAction("late", [&] { ran = true; });
        manager->ImmediateAction([&] { ran = true; });
        manager->ClearQueue("late");
        manager->DoAction({[&] { ran = true; }});
    });
    // Ticks on for a second, so that an action that was merely put off would show up too.
    TickFor(1);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace ORVIK
