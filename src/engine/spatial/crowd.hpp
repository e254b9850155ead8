#pragma once

#include "engine/core/global.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/spatial/nav_agent.hpp"
#include "engine/spatial/nav_mesh.hpp"

namespace engine {

/// Steers all enabled agents over the present surface, in the frame's motion phase. The game uses it through
/// `NavSurface` and `NavAgent`.
class Crowd : public Referable {
public:
    Crowd();
    ~Crowd() override;

    /// Throws when the mesh's data is damaged.
    void Open(const NavSurface& owner, const NavMesh& mesh);
    /// Does nothing unless that surface is the present one.
    void Close(const NavSurface& owner);

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    void Move(NavAgent& agent, Vec3 offset);
    std::optional<Vec3> Nearest(Vec3 point, float maxDistance) const;

private:
    struct Ground;

    void StepOn(NavAgent& agent);
    void StepOff(NavAgent& agent);
    void Advance();
    void Steer(NavAgent& agent);

    Ref<const NavSurface> surface;
    std::unique_ptr<Ground> ground;
    RefList<NavAgent> agents;
};

}  // namespace engine
