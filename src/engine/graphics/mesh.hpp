#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/gpu_object.hpp"
#include "engine/scene/asset.hpp"
#include "engine/scene/field_codecs.hpp"

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color32 color;
    Vec3 normal{0, 0, -1};
    /// In a skinned mesh, the one bone that moves it.
    std::uint8_t bone = 0;
    /// At 255 it shows its own colour whatever the light.
    std::uint8_t glow = 0;
    /// For a shader's own use, as `aExtra.zw`.
    std::array<std::uint8_t, 2> custom{};
};

struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// Triangles, clockwise when seen from the front.
struct Geometry {
    /// The corners go round: bottom left, top left, top right, bottom right.
    void AddQuad(const std::array<Vertex, 4>& corners);
    /// Keeps the memory.
    void Clear();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Geometry that can be drawn: a packed model, or triangles made at run time. It goes to the graphics device when it
/// is first drawn after a change.
class Mesh final : public Asset {
public:
    static constexpr std::string_view Extension = ".mesh";
    static constexpr std::size_t MostBones = 24;

    /// A joint of the skeleton that the mesh was modelled on.
    struct Bone {
        static void Describe(Fields<Bone>& fields) { fields.Add("name", &Bone::name).Add("at", &Bone::at); }

        std::string name;
        /// In the mesh's space, at rest, where no bone is turned.
        Vec3 at{0};
    };

    /// Neighbouring triangles of a large mesh, which are skipped together when they are out of view.
    struct Cluster {
        IndexRange range;
        Bounds bounds;
    };

    static void Describe(Fields<Mesh>& fields) { fields.Add("bones", &Mesh::bones); }
    /// The payload of a packed mesh, with the payload of its far form after it or nothing.
    static Bytes Encode(const Geometry& geometry, std::span<const Cluster> clusters, ByteSpan farForm = {});

    /// That skinned mesh with rigid ones added, each moved by one more bone after its own, in their order. Its box is
    /// the skinned mesh's, and its far form is made of the far forms where there are some, if the skinned mesh has one.
    static std::unique_ptr<Mesh> Carrying(const Mesh& skinned, std::span<const Mesh* const> rigid);

    void OnLoaded(ByteSpan payload) override;

    const Geometry& GetGeometry() const { return geometry; }
    /// For changing it on the spot.
    Geometry& Edit();

    IndexRange Whole() const { return {0, static_cast<std::uint32_t>(geometry.indices.size())}; }
    const Bounds& GetBounds() const;
    /// Goes up with every change to the geometry.
    std::uint64_t Revision() const { return revision; }
    std::span<const Bone> Bones() const { return bones; }
    std::span<const Cluster> Clusters() const { return clusters; }
    /// A coarser mesh of the same thing, with the same bones, to draw where it looks small; null when there is none.
    const Mesh* FarForm() const { return farForm.get(); }

private:
    friend class GraphicsDevice;

    Geometry geometry;
    std::vector<Bone> bones;
    std::vector<Cluster> clusters;
    std::unique_ptr<Mesh> farForm;
    mutable std::optional<Bounds> bounds;
    mutable GpuObject vertexArray;
    mutable GpuObject vertexBuffer;
    mutable GpuObject indexBuffer;
    mutable bool stale = true;
    std::uint64_t revision = 0;
};

Bounds BoundsOf(std::span<const Vertex> vertices);

}  // namespace engine
