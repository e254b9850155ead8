/*
 * Walks agents over a navigation mesh with Detour's crowd. Opening a surface tries to give each
 * registered agent a slot in the crowd, and closing it takes the slots back while the agents stay
 * registered for the next one. In the motion phase `Advance` steers all agents with a slot,
 * updates the crowd once, and hands the new positions and velocities back to them.
 */
#include "engine/spatial/crowd.hpp"

#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourCrowd.h>

#include "engine/core/clock.hpp"
#include "engine/scene/application.hpp"

namespace engine {
namespace {

/// A battle can hold some hundreds of units; one more than this would stand where it was placed.
constexpr int MostAgents = 512;
// The crowd is set up for this radius at most, so `ParamsOf` clamps to it: an agent of radius 3
// counts as 2 and looks for neighbours within 12.
constexpr float LargestRadius = 2;
/// How far from the mesh an agent may start, and a destination may lie.
constexpr float StepOnReach = 2;
constexpr float DestinationReach = 50;

dtCrowdAgentParams ParamsOf(const NavAgent& agent, bool walking) {
    dtCrowdAgentParams params{};
    params.radius = std::min(agent.radius, LargestRadius);
    params.height = 2;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    params.collisionQueryRange = params.radius * 6;
    params.pathOptimizationRange = params.radius * 30;
    if (walking) params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS;
    return params;
}

}  // namespace

/// The navigation mesh that the crowd walks on, loaded from one tile.
struct Crowd::Ground {
    /// A point on the mesh and the polygon that holds it.
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    explicit Ground(ByteSpan data) : tile(ToBytes(data)) {
        auto* bytes = reinterpret_cast<unsigned char*>(tile.data());
        // The size is checked first, since `init` reads the header. The flags of 0 leave the
        // tile's memory in the hands of `Ground`; the mesh won't free it.
        if (tile.size() < sizeof(dtMeshHeader) || dtStatusFailed(mesh.init(bytes, static_cast<int>(tile.size()), 0)) ||
            !crowd.init(MostAgents, LargestRadius, &mesh)) {
            throw std::runtime_error("The navigation mesh can't be used");
        }
    }

    std::optional<Spot> Find(Vec3 point, float reach) const {
        Spot spot;
        const Vec3 extents(reach);
        crowd.getNavMeshQuery()->findNearestPoly(&point.x, &extents.x, crowd.getFilter(0), &spot.polygon,
                                                 &spot.point.x);
        // The query searches a box, whose corners lie beyond the reach: with a reach of 2, a spot
        // 1.9 away on two axes is in the box but about 2.7 off. A polygon of 0 means that none was
        // found.
        return spot.polygon != 0 && glm::distance(point, spot.point) <= reach ? std::optional(spot) : std::nullopt;
    }

    /// A copy, since the mesh writes its links into it.
    Bytes tile;
    // The order of these members matters: the crowd points to the mesh and the mesh into the tile,
    // so they must be destroyed in reverse.
    dtNavMesh mesh;
    dtCrowd crowd;
};

Crowd::Crowd() {
    App().Phase(FramePhase::Motion).Add({this, &Crowd::Advance});
}

// Defaulted here because `Ground` is a complete type only in this file.
Crowd::~Crowd() = default;

void Crowd::Open(const NavSurface& owner, const NavMesh& mesh) {
    // Agents must leave the old crowd while it still exists, as `StepOff` uses it.
    if (surface) Close(*surface);
    ground = std::make_unique<Ground>(mesh.Tile());
    surface = owner;
    agents.ForEach([&](NavAgent& agent) { StepOn(agent); });
}

void Crowd::Close(const NavSurface& owner) {
    // A surface that another has already replaced must not close its successor.
    if (surface.Get() != &owner) return;
    agents.ForEach([&](NavAgent& agent) { StepOff(agent); });
    ground.reset();
    surface = nullptr;
}

void Crowd::Add(NavAgent& agent) {
    agents.Add(agent);
    StepOn(agent);
}

void Crowd::Remove(NavAgent& agent) {
    StepOff(agent);
    agents.Remove(agent);
}

void Crowd::Move(NavAgent& agent, Vec3 offset) {
    // The agent must have a slot, which also means that a mesh is open.
    dtCrowdAgent& member = *ground->crowd.getEditableAgent(*agent.slot);
    const Vec3 wanted = glm::make_vec3(member.npos) + offset;
    // The corridor asks for a mutable query, though it only uses its scratch memory.
    auto* query = const_cast<dtNavMeshQuery*>(ground->crowd.getNavMeshQuery());
    member.corridor.movePosition(&wanted.x, query, ground->crowd.getFilter(0));
    // The corridor keeps to the mesh, so it may stop short of the wanted point. The crowd's own
    // position has to follow it, or the next update would start from elsewhere.
    std::copy_n(member.corridor.getPos(), 3, member.npos);
    agent.GetTransform().SetPosition(glm::make_vec3(member.npos));
}

std::optional<Vec3> Crowd::Nearest(Vec3 point, float maxDistance) const {
    const auto spot = ground ? ground->Find(point, maxDistance) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

// Without an open mesh, too far from it or with the crowd full, the agent gets no slot and stays
// where it is. Otherwise it is moved onto the mesh.
void Crowd::StepOn(NavAgent& agent) {
    const auto start = Nearest(agent.GetTransform().Position(), StepOnReach);
    if (!start) return;
    const dtCrowdAgentParams params = ParamsOf(agent, false);
    const int slot = ground->crowd.addAgent(&start->x, &params);
    if (slot < 0) return;
    agent.slot = slot;
    agent.GetTransform().SetPosition(*start);
}

void Crowd::StepOff(NavAgent& agent) {
    if (agent.slot) ground->crowd.removeAgent(*agent.slot);
    agent.slot.reset();
    agent.route.reset();
    agent.velocity = Vec3(0);
}

void Crowd::Advance() {
    const float seconds = Time::DeltaTime();
    // No time passes while the clock stands still, so nothing is steered either.
    if (!ground || seconds <= 0) return;
    agents.ForEach([&](NavAgent& agent) {
        if (agent.slot) Steer(agent);
    });
    ground->crowd.update(seconds, nullptr);
    agents.ForEach([&](NavAgent& agent) {
        if (!agent.slot) return;
        const dtCrowdAgent& member = *ground->crowd.getAgent(*agent.slot);
        agent.Arrive(glm::make_vec3(member.npos), glm::make_vec3(member.vel), seconds);
    });
}

void Crowd::Steer(NavAgent& agent) {
    const int slot = *agent.slot;
    dtCrowdAgent& member = *ground->crowd.getEditableAgent(slot);
    const bool rerouted = agent.destination && !agent.RemainingDistance();
    if (rerouted) {
        const auto end = Nearest(*agent.destination, DestinationReach);
        // Where the mesh has no point within reach of the destination, the route ends at the
        // agent's own place.
        agent.route = {*agent.destination, end.value_or(agent.GetTransform().Position())};
    }

    const bool walking = agent.WantsToWalk();
    const dtCrowdAgentParams params = ParamsOf(agent, walking);
    ground->crowd.updateAgentParameters(slot, &params);
    // The agent's velocity replaces the crowd's before each update, and `Advance` passes the
    // updated one to `Arrive`.
    std::copy_n(&agent.velocity.x, 3, member.vel);
    if (!walking) {
        const Vec3 still(0);
        // This also drops the move target and puts the agent in the velocity state. The branch
        // below recognises that state when the agent walks again, and asks for the target anew
        // even if the route is the same; otherwise one request per route is enough.
        ground->crowd.requestMoveVelocity(slot, &still.x);
    } else if (rerouted || member.targetState == DT_CROWDAGENT_TARGET_VELOCITY) {
        // The route keeps only a point, so its polygon is looked up again for the request.
        if (const auto end = ground->Find(agent.route->end, StepOnReach)) {
            ground->crowd.requestMoveTarget(slot, end->polygon, &end->point.x);
        }
    }
}

}  // namespace engine
