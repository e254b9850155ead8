#pragma once

#include <optional>

#include "engine/scene/component.hpp"

namespace engine {

/// Walks its object over the navigation mesh, round obstacles and other agents, and turns it the way it goes.
///
/// When it is enabled it steps onto the mesh if that is near. From then on it decides where the object is. Off the mesh
/// it does nothing.
class NavAgent final : public Component {
public:
    static void Describe(Fields<NavAgent>& fields);

    bool IsOnNavMesh() const { return slot.has_value(); }

    /// It walks as near to the point as the mesh allows.
    void SetDestination(Vec3 point) { destination = point; }
    /// In a straight line to the end of its path; none until there is a path to the present destination.
    std::optional<float> RemainingDistance() const;

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }
    /// At once, sliding along the mesh's edge.
    void Move(Vec3 offset);

    float speed = 3.5f;
    float acceleration = 20;
    /// Degrees in a second.
    float angularSpeed = 540;
    float radius = 0.5f;
    /// It halts that far from its destination.
    float stoppingDistance = 0;
    /// It stands, and keeps its destination.
    bool stopped = false;

private:
    friend class Crowd;

    /// Where the agent was sent, and the reachable point it is walking to.
    struct Route {
        Vec3 destination;
        /// The walkable point nearest to it.
        Vec3 end;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    bool WantsToWalk() const;
    void Arrive(Vec3 position, Vec3 newVelocity, float seconds);

    std::optional<Vec3> destination;
    std::optional<Route> route;
    Vec3 velocity{0};
    /// Its place in the crowd.
    std::optional<int> slot;
};

}  // namespace engine
