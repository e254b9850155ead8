#pragma once

#include <optional>

#include "engine/scene/component.hpp"

namespace engine {

/// The ground that agents can walk on, in the world's space, as the packer baked it.
class NavMesh final : public Asset {
public:
    static constexpr std::string_view Extension = ".navmesh";

    void OnLoaded(ByteSpan payload) override { tile = ToBytes(payload); }
    /// One tile in Detour's format.
    ByteSpan Tile() const { return tile; }

private:
    Bytes tile;
};

/// Lays its mesh under every agent while it is enabled. There is one at a time: the last to be enabled.
class NavSurface final : public Component {
public:
    static void Describe(Fields<NavSurface>& fields) { fields.Add("mesh", &NavSurface::mesh); }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::shared_ptr<NavMesh> mesh;
};

/// The nearest walkable point, if there is one within that distance.
std::optional<Vec3> NearestOnNavMesh(Vec3 point, float maxDistance);

}  // namespace engine
