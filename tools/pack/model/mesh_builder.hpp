#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/mesh.hpp"
#include "pack/model/shapes.hpp"

namespace pack {

/// How the faces of one shape look.
struct Finish {
    engine::Color color;
    /// The colour runs from `color` at the shape's foot to this at its top.
    std::optional<engine::Color> topColor;
    bool smooth = false;
    bool glows = false;
    std::uint8_t bone = 0;
};

/// Collects shapes into a mesh that is cheap to draw: corners are shared, faces that lie on the ground are left out,
/// and a large mesh is sorted into clusters.
class MeshBuilder {
public:
    void Add(std::vector<Face> faces, const engine::Mat4& placement, const Finish& finish);

    std::size_t VertexCount() const { return vertexCount; }
    /// The payload of a `Mesh`, with that of its far form after it.
    engine::Bytes Encode(engine::ByteSpan farForm = {}) const;

private:
    struct Solid {
        engine::Geometry geometry;
        engine::Bounds bounds;
    };

    /// The solids of each cluster.
    std::vector<std::vector<const Solid*>> SortIntoClusters() const;

    std::vector<Solid> solids;
    std::size_t vertexCount = 0;
};

engine::Bounds BoundsOf(const std::vector<Face>& faces);

}  // namespace pack
