/*
 * Builds a behaviour tree in OnStart and processes it in every OnUpdate. The root's one child is a
 * priority selector, which tries running to safety (60), fetching a treasure (50) and patrolling
 * (3) afresh in each call, so a higher branch can take over from one under way. The leaves steer
 * the agent, whose speed feeds the animator. Once a branch succeeds, the root is done and steers
 * no more.
 */
#include "battle/prototype/hero_controller.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/platform/input.hpp"
#include "engine/spatial/collider.hpp"
#include "engine/spatial/nav_mesh.hpp"

namespace torvane {
namespace {

using namespace Pathfinding::BehaviorTree;
using std::make_unique;

// Counted from zero, so `wayPoints.at` throws when there are fewer than three.
constexpr std::size_t SafeWayPoint = 2;
constexpr float PatrolSpeed = 2;
constexpr float ClickRayLength = 100;
constexpr float ClickReach = 1;

const engine::RegisterComponents<HeroController> registration;

template <class Strategy, class... Args>
std::unique_ptr<Node> LeafOf(std::string name, Args&&... args) {
    return make_unique<Leaf>(std::move(name), make_unique<Strategy>(std::forward<Args>(args)...));
}

}  // namespace

void HeroController::Describe(engine::Fields<HeroController>& fields) {
    fields.Add("treasture1", &HeroController::treasture1).Add("treasture2", &HeroController::treasture2);
    fields.Add("wayPoints", &HeroController::wayPoints).Add("isSafety", &HeroController::isSafety);
}

void HeroController::OnStart() {
    agent = Owner().Require<engine::NavAgent>();
    animator = Owner().Require<engine::Animator>();
    m_setTrueAttackComm.emplace(true);
    // The model has to exist before the subscriptions below. One that is already registered is
    // kept.
    if (!GetModel<PlayerModel>()) GetArchitecture()->RegisterModel<PlayerModel>(std::make_shared<PlayerModel>());
    m_PlayerModel = GetModel<PlayerModel>();
    m_PlayerModel->IsAttack.RegisterWithInitValue([this](bool attack) { animator->SetBool("attack", attack); })
        .UnRegisterWhenObjectDestroyed(*this);
    m_PlayerModel->IsStopMove
        .RegisterWithInitValue([this](bool stop) { Log(engine::FormatText("Set StopMove {0}   ", stop)); })
        .UnRegisterWhenObjectDestroyed(*this);

    // The two sequences need no priorities, because this selector shuffles them. The order is
    // drawn once and then stays, since nothing above it calls Reset.
    auto treasures = make_unique<RandomSelector>("Random-GoToTreasure", 50);
    treasures->AddChild(FetchTreasure(treasture1, 1));
    treasures->AddChild(FetchTreasure(treasture2, 2));

    auto choice = make_unique<PrioritySelector>("Priority-Agent");
    choice->AddChild(RunToSafety());
    choice->AddChild(std::move(treasures));
    auto patrol = make_unique<PatrolStrategy>(GetTransform(), *agent, wayPoints, PatrolSpeed);
    choice->AddChild(make_unique<Leaf>("Patrol-Leaf", std::move(patrol), 3));
    behaviorTree.AddChild(std::move(choice));
}

HeroController::NodePtr HeroController::RunToSafety() {
    auto inDanger = make_unique<InverterNode>("Inverter-IsSafe");
    inDanger->AddChild(LeafOf<ConditionalStrategy>("Leaf-isSafe", [this] { return isSafety; }));

    auto sequence = make_unique<SequenceNode>("Sequence-runToSafetySeq", 60);
    sequence->AddChild(std::move(inDanger));
    // Succeeds as soon as the destination is set, without waiting for him to arrive. The position
    // is read when the leaf runs, not when the tree is built.
    sequence->AddChild(LeafOf<ActionStrategy>(
        "GoToSafeArea", [this] { agent->SetDestination(wayPoints.at(SafeWayPoint)->GetTransform().Position()); }));
    return sequence;
}

// Presence is tested once for each walk: while the walk is Running, the sequence resumes there and
// not at the test.
HeroController::NodePtr HeroController::FetchTreasure(engine::Ref<engine::SceneObject> treasure, int number) {
    const auto named = [number](std::string_view stem) { return fmt::format("{}_{}", stem, number); };
    auto sequence = make_unique<SequenceNode>(named("Sequence-goToTreasureSeq"));
    sequence->AddChild(
        LeafOf<ConditionalStrategy>(named("IsTreasurePresent"), [treasure] { return treasure->ActiveSelf(); }));
    sequence->AddChild(LeafOf<MoveToTarget>(named("GoTreasure"), GetTransform(), *agent, *treasure));
    sequence->AddChild(LeafOf<ActionStrategy>(named("PickTreasure"), [treasure] { treasure->SetActive(false); }));
    return sequence;
}

void HeroController::OnUpdate() {
    behaviorTree.Process();
    // The length of the velocity, so never negative: (3, 0, 4) gives 5.
    animator->SetFloat("speedY", glm::length(agent->Velocity()));
}

void HeroController::DebugBehaviorTree() const {
    behaviorTree.PrintCurrentNode();
    // Ends at the first node without a current child, such as a leaf. Once the tree is done, that
    // is the root itself.
    for (const Node* node = &behaviorTree; node->CurrentChild(); node = node->CurrentChild()) {
        Log(fmt::format(" {} 的 ChildNode Name :{}", node->Name, node->CurrentChild()->Name));
    }
}

void HeroController::ClickToMove() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!engine::Input().IsKeyHeld(engine::Key::SecondaryButton) || !camera || !animator->IsInState("Blend Tree"))
        return;
    const auto hit = engine::CastRay(camera->ScreenPointToRay(engine::Input().PointerPosition()), ClickRayLength);
    // A miss, or no walkable ground within `ClickReach`, leaves the old destination. A walking
    // leaf shares this agent, and sets its own destination again the next time it is processed.
    if (const auto ground = hit ? engine::NearestOnNavMesh(hit->point, ClickReach) : std::nullopt)
        agent->SetDestination(*ground);
}

}  // namespace torvane
