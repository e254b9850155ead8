/*
 * Does the work of the leaves: each call takes one short step and reports whether more is needed.
 */
#include "battle/prototype/strategies.hpp"

#include "engine/core/clock.hpp"

namespace Pathfinding::BehaviorTree {
namespace {

constexpr float TargetReach = 1.5f;
constexpr float WayPointReach = 0.1f;

void HeadFor(engine::Transform& self, engine::NavAgent& agent, engine::Vec3 point) {
    agent.SetDestination(point);
    // Looks at the point from his own height, so he turns without tilting.
    self.LookAt({point.x, self.Position().y, point.z});
}

}  // namespace

Status ActionStrategy::Process() {
    action();
    return Status::Success;
}

Status MoveToTarget::Process() {
    const engine::Vec3 goal = target->GetTransform().Position();
    // Measured in three dimensions, so a difference in height counts too.
    if (glm::distance(self.Position(), goal) < TargetReach) return Status::Success;
    HeadFor(self, *agent, goal);
    return Status::Running;
}

Status PatrolStrategy::Process() {
    if (currentIndex >= wayPoints.size()) return Status::Success;
    HeadFor(self, *agent, wayPoints[currentIndex]->GetTransform().Position());
    // An unknown distance doesn't count as arrival. With three points the index reaches 3, and the
    // call after that succeeds.
    if (const auto left = agent->RemainingDistance(); left && *left < WayPointReach) ++currentIndex;
    return Status::Running;
}

Status AppearStrategy::Process() {
    // Only frames that process this leaf count. One second at 0.4 a frame succeeds on the third.
    secondsLeft -= engine::Time::DeltaTime();
    return secondsLeft <= 0 ? Status::Success : Status::Running;
}

}  // namespace Pathfinding::BehaviorTree
