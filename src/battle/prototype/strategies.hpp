#pragma once

#include <functional>

#include "battle/prototype/nodes.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/spatial/nav_agent.hpp"

namespace Pathfinding::BehaviorTree {

class ConditionalStrategy final : public IStrategy {
public:
    explicit ConditionalStrategy(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    Status Process() override { return predicate() ? Status::Success : Status::Failure; }

private:
    std::function<bool()> predicate;
};

class ActionStrategy final : public IStrategy {
public:
    explicit ActionStrategy(std::function<void()> action) : action(std::move(action)) {}
    Status Process() override;

private:
    std::function<void()> action;
};

/// Walks the agent until its own transform is near the target.
class MoveToTarget final : public IStrategy {
public:
    MoveToTarget(engine::Transform& self, engine::NavAgent& agent, engine::SceneObject& target)
        : self(self), agent(agent), target(target) {}
    Status Process() override;

private:
    engine::Transform& self;
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::SceneObject> target;
};

/// Walks the agent through the way points, once, turning its own transform to each.
class PatrolStrategy final : public IStrategy {
public:
    using WayPoints = std::vector<engine::Ref<engine::SceneObject>>;

    PatrolStrategy(engine::Transform& self, engine::NavAgent& agent, WayPoints wayPoints, float speed)
        : speed(speed), self(self), agent(agent), wayPoints(std::move(wayPoints)) {}

    Status Process() override;
    void Reset() override { currentIndex = 0; }

    /// For information: the agent keeps its own.
    float speed;

private:
    engine::Transform& self;
    engine::Ref<engine::NavAgent> agent;
    WayPoints wayPoints;
    std::size_t currentIndex = 0;
};

/// Waits out an entrance.
class AppearStrategy final : public IStrategy {
public:
    explicit AppearStrategy(float seconds) : secondsLeft(seconds) {}
    Status Process() override;

private:
    float secondsLeft;
};

}  // namespace Pathfinding::BehaviorTree
