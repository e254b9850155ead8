/*
 * Joins the crowd while enabled, says whether the agent wants to walk, and applies the position
 * and velocity it is handed. A route counts only while its destination equals the one now set, and
 * both the remaining distance and the wish to walk rest on that.
 */
#include "engine/spatial/nav_agent.hpp"

#include "engine/spatial/crowd.hpp"

namespace engine {
namespace {

const RegisterComponents<NavAgent> registration;

/// Below this speed the direction is mostly jostling.
constexpr float SlowestTurningSpeed = 0.2f;
constexpr float ArrivalDistance = 0.05f;

}  // namespace

void NavAgent::Describe(Fields<NavAgent>& fields) {
    fields.Add("speed", &NavAgent::speed).Add("acceleration", &NavAgent::acceleration);
    fields.Add("angularSpeed", &NavAgent::angularSpeed).Add("radius", &NavAgent::radius);
    fields.Add("stoppingDistance", &NavAgent::stoppingDistance);
}

std::optional<float> NavAgent::RemainingDistance() const {
    if (!route || route->destination != destination) return std::nullopt;
    return glm::distance(GetTransform().Position(), route->end);
}

void NavAgent::Move(Vec3 offset) {
    if (slot) Global<Crowd>().Move(*this, offset);
}

void NavAgent::OnEnabled() {
    Global<Crowd>().Add(*this);
}

void NavAgent::OnDisabled() {
    Global<Crowd>().Remove(*this);
    // The old route no longer matches an empty destination, so an agent enabled again stands until
    // it is sent somewhere.
    destination.reset();
}

bool NavAgent::WantsToWalk() const {
    // Without a matching route the distance reads as 0 and this returns, so the destination is
    // certain to be set below.
    if (stopped || speed <= 0 || RemainingDistance().value_or(0) <= ArrivalDistance) return false;
    return glm::distance(GetTransform().Position(), *destination) > stoppingDistance;
}

void NavAgent::Arrive(Vec3 position, Vec3 newVelocity, float seconds) {
    Transform& transform = GetTransform();
    transform.SetPosition(position);
    velocity = newVelocity;

    const Vec3 heading(velocity.x, 0, velocity.z);
    if (glm::length(heading) < SlowestTurningSpeed) return;
    const float angle = AngleBetween(transform.Forward(), heading);
    if (angle <= 0) return;
    // A 90 degree turn at 540 a second over 0.02 seconds gives 10.8 / 90, a share of 0.12. The
    // clamp prevents overshoot.
    const float share = Clamp01(angularSpeed * seconds / angle);
    transform.SetRotation(glm::slerp(transform.Rotation(), LookRotation(heading), share));
}

}  // namespace engine
