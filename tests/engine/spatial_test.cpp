/*
 * Checks ray casts against box colliders and agents that walk on a navigation mesh. The navigation
 * fixture opens the bundles that hold the mesh and spawns a surface for it before any agent
 * exists. Most of its tests then give agents a destination and simulate frames, 60 to the second,
 * before they look at positions.
 */
#include "engine/resources/resources.hpp"
#include "engine/spatial/collider.hpp"
#include "engine/spatial/nav_agent.hpp"
#include "engine/spatial/nav_mesh.hpp"
#include "support/engine_test.hpp"
#include "support/project_folders.hpp"

namespace engine {
namespace {

using RayTest = support::EngineTest;

TEST_F(RayTest, HitsTheNearestEnabledColliderWithinItsLength) {
    // Scaled and then turned by 90 degrees about x, the flat box covers x from -2 to 2 and z from
    // -1 to 1 at height 0.
    SceneObject& floor = Spawn("{name: it, rotation: [90, 0, 0], scale: [4, 2, 1], BoxCollider: {size: [1, 1, 0]}}");
    SceneObject& box = Spawn("{name: it, position: [0, 2, 0], BoxCollider: {}}");
    const auto downAt = [](float x, float z, float length = 50) { return CastRay({{x, 10, z}, -UpAxis}, length); };

    EXPECT_EQ(downAt(0, 0).value().object.Get(), &box);
    // The box's top is at 2 + 0.5, and 10 - 2.5 is 7.5; hence the ray of length 7 below falls
    // short.
    EXPECT_FLOAT_EQ(downAt(0, 0).value().distance, 7.5f);
    EXPECT_EQ(downAt(1.9f, 0.9f).value().object.Get(), &floor);
    EXPECT_FALSE(downAt(1.9f, 1.1f));
    EXPECT_FALSE(downAt(0, 0, 7));
    box.SetActive(false);
    EXPECT_NEAR(downAt(0, 0).value().point.y, 0, 1e-4);
}

/// On the battlefield's mesh, which has a rock at (3.6, 1).
class NavigationTest : public support::EngineTest {
protected:
    NavigationTest() {
        // The mesh is loaded by its address, so the bundles must be open before the spawn below. A
        // missing data folder throws here.
        for (const auto& file : std::filesystem::recursive_directory_iterator(support::BuildFolder() / "data")) {
            if (file.path().filename().string().starts_with("shared_assets")) Resources().OpenBundle(file);
        }
        surface = Spawn("{name: it, NavSurface: {mesh: Navigation/BattleField}}");
    }

    static NavAgent& AgentAt(float x, float z) {
        return Spawn(fmt::format("{{name: agent, position: [{}, 0, {}], NavAgent: {{}}}}", x, z)).Require<NavAgent>();
    }

    /// The least distance between the two in ten seconds.
    float ClosestApproach(const Transform& a, const Transform& b) {
        // Greater than any distance in the tests that call this. A call also moves the whole world
        // on by ten seconds, and the callers check the state it leaves.
        float least = 100;
        for (int frame = 0; frame < 600; ++frame) {
            Tick();
            least = std::min(least, glm::distance(a.Position(), b.Position()));
        }
        return least;
    }

    Ref<SceneObject> surface;
};

TEST_F(NavigationTest, AnAgentWalksRoundARockAndHaltsAtItsStoppingDistance) {
    NavAgent& agent = AgentAt(3.6f, -5);
    agent.stoppingDistance = 2;
    agent.SetDestination({3.6f, 0, 8});
    // The rock lies on the straight line from z = -5 to 8, so staying more than 1 from its centre
    // takes a detour.
    EXPECT_GT(ClosestApproach(agent.GetTransform(), Spawn("{name: it, position: [3.6, 0, 1]}").GetTransform()), 1);
    EXPECT_NEAR(agent.RemainingDistance().value(), 1.8f, 0.25f);
    EXPECT_NEAR(agent.GetTransform().Position().y, 0, 0.02f);
}

TEST_F(NavigationTest, AnAgentWalksRoundOneThatStands) {
    NavAgent& walker = AgentAt(0, -5);
    NavAgent& stander = AgentAt(0, 0);
    stander.SetDestination({0, 0, -5});
    // Its destination lies towards the walker, so it would set off to meet it if it were not
    // stopped.
    stander.stopped = true;
    walker.stoppingDistance = 0.1f;
    walker.SetDestination({0, 0, 5});
    EXPECT_GT(ClosestApproach(walker.GetTransform(), stander.GetTransform()), 0.85f);
    EXPECT_NEAR(walker.GetTransform().Position().z, 5, 0.3f);
    EXPECT_NEAR(stander.GetTransform().Position().z, 0, 0.4f);
}

TEST_F(NavigationTest, AFieldOfFourHundredAgentsAllWalk) {
    std::vector<NavAgent*> agents;
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 20; ++column) {
            // The grid runs from -4.75 to 4.75 in x and from -9 to 0.5 in z; the last agent starts
            // at z = 0.5 and must pass 1 within a second.
            agents.push_back(&AgentAt(0.5f * static_cast<float>(column) - 4.75f, 0.5f * static_cast<float>(row) - 9));
            agents.back()->SetDestination({0, 0, 9});
        }
    }
    for (int frame = 0; frame < 60; ++frame) Tick();
    for (const NavAgent* agent : agents) ASSERT_TRUE(agent->IsOnNavMesh());
    EXPECT_GT(agents.back()->GetTransform().Position().z, 1);
}

TEST_F(NavigationTest, AMoveStopsAtTheEdgeAndAgentsOffTheMeshStayPut) {
    NavAgent& agent = AgentAt(0, -5);
    agent.Move({20, 0, 0});
    EXPECT_NEAR(agent.GetTransform().Position().x, 5.5f, 0.15f);
    EXPECT_FALSE(AgentAt(20, 0).IsOnNavMesh());
    surface->SetActive(false);
    // Without an active surface there is no mesh, even for an agent that stood on it.
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(NearestOnNavMesh({0, 0, 0}, 1));
}

}  // namespace
}  // namespace engine
