/*
 * Checks behaviour tree nodes on leaves with fixed results, a bench component that finds a cell
 * from a mesh's bounds, and the demo scenes in which a hero and two small armies act on their own.
 * The tree tests need only the engine, while DemoScenesTest builds on the battle fixture because
 * its scenes run inside the game. Several results can be seen only in the log, so the log is
 * emptied before a step whose lines are to be read.
 */
#include "battle/battle_fixture.hpp"
#include "battle/bench/battle_test.hpp"
#include "battle/bench/scene_test.hpp"
#include "battle/prototype/hero_controller.hpp"
#include "battle/prototype/player_model.hpp"
#include "engine/graphics/mesh.hpp"
#include "engine/graphics/mesh_renderer.hpp"
#include "engine/resources/resources.hpp"

namespace torvane {
namespace {

using namespace Pathfinding::BehaviorTree;
using enum Status;

// Processes one node three times, so that progress kept between calls shows in the results. The
// braces of the return guarantee that the calls run from left to right.
template <class Composite>
std::vector<Status> ThreeCalls(const std::vector<bool>& children) {
    Composite node("node");
    for (const bool succeeds : children) {
        node.AddChild(
            std::make_unique<Leaf>("leaf", std::make_unique<ConditionalStrategy>([succeeds] { return succeeds; })));
    }
    return {node.Process(), node.Process(), node.Process()};
}

using BehaviorTreeTest = support::EngineTest;

TEST_F(BehaviorTreeTest, CompositesCombineTheirChildren) {
    using Results = std::vector<Status>;
    EXPECT_EQ(ThreeCalls<SequenceNode>({true, true}), Results(3, Success));
    EXPECT_EQ(ThreeCalls<SequenceNode>({true, false}), Results(3, Failure));
    // A selector tries one child per call. The first child fails and leaves it Running, and the
    // second succeeds on the next call. With a single failing child the second call gives Failure
    // and the third starts over.
    EXPECT_EQ(ThreeCalls<SelectorNode>({false, true}), Results({Running, Success, Success}));
    EXPECT_EQ(ThreeCalls<SelectorNode>({false}), Results({Running, Failure, Running}));
    EXPECT_EQ(ThreeCalls<RandomSelector>({false, true, false}), Results(3, Success));
    EXPECT_EQ(ThreeCalls<UntilFail>({true}), Results(3, Running));
    // Only the first child counts: its success becomes Failure, where the second child would have
    // given Success. The surplus child is reported once.
    EXPECT_EQ(ThreeCalls<InverterNode>({true, false}), Results(3, Failure));
    EXPECT_EQ(log.Count("InverterNode"), 1);
}

TEST_F(BehaviorTreeTest, ARandomSelectorDrawsItsOrderFromTheBack) {
    // The selectors' own generator is made on first use from the game's, so a seed of the game's replays it.
    engine::SeedRandom(11);
    engine::RandomGenerator lot(engine::Random().Next());
    std::vector<std::string> expected{"a", "b", "c", "d", "e"};
    // With n = 5 an index from 0 to 4 is drawn and swapped with the last entry, then n = 4 settles
    // the entry before it, and so on down to 2.
    for (int n = 5; n >= 2; --n) std::swap(expected[lot.Range(0, n)], expected[n - 1]);

    // The same seed again, so the selector's generator starts from the number that `lot` was made
    // from.
    engine::SeedRandom(11);
    RandomSelector selector("node");
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        selector.AddChild(std::make_unique<Leaf>(name, std::make_unique<ConditionalStrategy>([] { return false; })));
    }
    log.Take();
    selector.Process();
    std::vector<std::string> drawn;
    for (const engine::LogLine& line : log.Take()) {
        // The prefix is 12 characters long, so the leaf's one-letter name stands at index 12. As
        // all the leaves fail, a single call names all five.
        if (line.text.starts_with("Child Name: ")) drawn.push_back(line.text.substr(12, 1));
    }
    EXPECT_EQ(drawn, expected);
}

TEST_F(BehaviorTreeTest, TheBenchFindsTheFifteenthCellByTheMeshsOwnBounds) {
    // The scale of 2 is there to be ignored: scaled bounds would be ten wide and give ten columns
    // instead of five.
    engine::SceneObject& bench = Spawn(R"({name: bench, scale: [2, 2, 2], SceneTest: {P: p}, children: [{name: p}]})");
    auto mesh = std::make_shared<engine::Mesh>();
    for (const engine::Vec3& corner : {engine::Vec3(-2.5f, 0, -3), engine::Vec3(2.5f, 1, 3)}) {
        mesh->Edit().vertices.push_back({.position = corner});
    }
    bench.AddComponent<engine::MeshRenderer>().mesh = mesh;
    bench.Require<SceneTest>().MeshBounds();
    // Five columns of a mesh five wide: the fifteenth cell ends the third row.
    EXPECT_EQ(bench.Find("p")->GetTransform().Position(), engine::Vec3(3, 0, 0.5f));

    // A mesh narrower than a cell still has a column, rather than rows of no cells to count.
    mesh->Edit().vertices = {{.position = {-0.25f, 0, -3}}, {.position = {0.25f, 1, 3}}};
    bench.Require<SceneTest>().MeshBounds();
    // With one column the fifteenth cell lies in the fifteenth row, twelve rows below the third: z
    // = 0.5 - 12 = -11.5.
    EXPECT_EQ(bench.Find("p")->GetTransform().Position(), engine::Vec3(1.25f, 0, -11.5f));

    // Without a mesh there are no bounds to go by: an error, and `P` stays.
    bench.Require<engine::MeshRenderer>().mesh = nullptr;
    log.Take();
    bench.Require<SceneTest>().MeshBounds();
    EXPECT_EQ(log.Count("MeshBounds needs a mesh"), 1);
    EXPECT_EQ(bench.Find("p")->GetTransform().Position(), engine::Vec3(1.25f, 0, -11.5f));
}

class DemoScenesTest : public BattleFixture {
protected:
    // Loading in Single mode replaces the scene, so each call gives a fresh hero and references
    // from an earlier call must not be used any more. The log is emptied so that an earlier
    // AllDone can't pass for the new one.
    HeroController& LoadHero() {
        log.Take();
        engine::Scenes().Load(*engine::Resources().FindScene("BehaviorTree_Test"), engine::LoadSceneMode::Single);
        return *engine::Scenes().FindComponent<HeroController>();
    }

    bool TreeFinishes() {
        return TickUntil([&] { return log.Contains("Hero### AllDone"); }, 30);
    }

    static int TreasuresLeft() {
        return !!engine::Scenes().FindObject("treasture1") + !!engine::Scenes().FindObject("treasture2");
    }
};

TEST_F(DemoScenesTest, TheHeroFleesOrElseFetchesATreasureOrElsePatrols) {
    // This opens the bundles that the demo is in.
    EnterEmptyField();
    HeroController& fleeing = LoadHero();
    // Set before the first frame, so the tree takes its flight branch at once and finishes within
    // a single tick.
    fleeing.isSafety = false;
    Tick();
    EXPECT_TRUE(log.Contains("Hero### AllDone"));
    fleeing.DebugBehaviorTree();

    LoadHero();
    EXPECT_TRUE(TreeFinishes());
    EXPECT_EQ(TreasuresLeft(), 1);

    HeroController& patrolling = LoadHero();
    // With both treasures switched off there is nothing to fetch, which leaves the patrol.
    for (const char* treasure : {"treasture1", "treasture2"}) engine::Scenes().FindObject(treasure)->SetActive(false);
    EXPECT_TRUE(TreeFinishes());
    EXPECT_LT(glm::distance(patrolling.GetTransform().Position(), {4, 0, -8}), 0.3f);

    const auto player = Torvane::Interface().GetModel<PlayerModel>();
    // The attack flag is taken back within one frame, and the stop on movement that it causes is
    // lifted within the following second.
    player->IsAttack.Value(true);
    Tick();
    EXPECT_FALSE(player->IsAttack.Value());
    EXPECT_TRUE(player->IsStopMove.Value());
    TickFor(1);
    EXPECT_FALSE(player->IsStopMove.Value());
}

TEST_F(DemoScenesTest, OnTheBenchTheOpponentsStandStillAndDie) {
    Get<BattleSystem>().SetBattleID(FirstRoom, FirstRoom);
    Get<BattleSystem>().TestBattle();
    ASSERT_TRUE(TickUntil([] { return SceneController::Instance()->CurrentScene() == "BattleScene_Test"; }));
    const BattleTest& bench = *engine::Scenes().FindComponent<BattleTest>();
    ASSERT_EQ(bench.ArmyOf(Faction::Opponent).units.size(), 2);
    // The bench has let go of a fallen unit's search by the time anyone after it hears of the death.
    int searchingWhenFallen = 0;
    // These handlers are added after the bench's own, so they run once the bench has dealt with
    // the death.
    for (const auto& unit : bench.ArmyOf(Faction::Opponent).units) {
        unit->OnDie.Add([&](const engine::Ref<ThinkingEntity>& fallen) {
            if (fallen->SearchTargetFunc) ++searchingWhenFallen;
        });
    }
    EXPECT_TRUE(TickUntil([&] { return bench.ArmyOf(Faction::Opponent).units.size() < 2; }, 60));
    EXPECT_EQ(searchingWhenFallen, 0);
    // Full health on the player's side shows that the opponents never struck back.
    for (const auto& unit : bench.ArmyOf(Faction::Player).units) EXPECT_EQ(unit->Hp(), unit->characterAttribute->HP);
}

}  // namespace
}  // namespace torvane
