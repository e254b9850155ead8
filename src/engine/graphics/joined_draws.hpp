#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/drawable.hpp"

namespace engine {

/// Draws small things that follow one another in a pass's order as one, such as the particle systems of a battle's
/// hits, each of which would otherwise cost a whole draw call for a few quads. Only neighbours that the device would
/// draw alike are joined, and their triangles keep their order, so the picture is the same.
class JoinedDraws {
public:
    /// Above this many indices a thing is drawn alone: copying it would cost more than the call.
    static constexpr std::uint32_t MostIndices = 600;

    /// Puts one item in place of each run of neighbours that can be drawn together. The items it makes stay valid
    /// until the next call.
    void Join(std::vector<const DrawItem*>& items);

private:
    struct Joined {
        std::unique_ptr<Mesh> mesh = std::make_unique<Mesh>();
        /// Each part's mesh, revision and range, to tell when the mesh must be built again.
        std::vector<std::uint64_t> key;
        std::vector<std::uint64_t> builtKey;
        DrawItem item;
    };

    void Build(Joined& joined, std::span<const DrawItem* const> parts);

    std::vector<Joined> joined;
    std::vector<const DrawItem*> kept;
};

}  // namespace engine
