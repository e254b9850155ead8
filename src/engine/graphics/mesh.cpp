/*
 * Packs meshes into bytes, loads them again, and builds or edits them at run time. A payload holds
 * vertices, indices and clusters, then perhaps the payload of a far form, which `OnLoaded` reads
 * by calling itself. Loading ends with a check that all references stay within the mesh. Changes
 * raise the revision, by which users of a mesh can tell that what they derived from it is out of
 * date.
 */
#include "engine/graphics/mesh.hpp"

#include "engine/resources/asset_type.hpp"

namespace engine {
namespace {

const RegisterAssets<Mesh> registration;

// Vertices and clusters are stored as they lie in memory; glm's vectors only lack the trait that says they can be.
template <class T>
void WriteRecords(ByteWriter& writer, std::span<const T> records) {
    // The length counts records, not bytes; `ReadRecords` multiplies it by the record's size.
    writer.WriteLength(records.size());
    writer.WriteBytes({reinterpret_cast<const std::uint8_t*>(records.data()), records.size_bytes()});
}

template <class T>
std::vector<T> ReadRecords(ByteReader& reader) {
    const ByteSpan bytes = reader.ReadBytes(reader.ReadLength() * sizeof(T));
    std::vector<T> records(bytes.size() / sizeof(T));
    std::ranges::copy(bytes, reinterpret_cast<std::uint8_t*>(records.data()));
    return records;
}

// Position, uv, colour, normal and the four single bytes take 12 + 8 + 4 + 12 + 4 = 40 bytes,
// which leaves no gaps.
static_assert(sizeof(Vertex) == 40, "padding would make packed meshes differ from run to run");

}  // namespace

void Geometry::AddQuad(const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // After 8 earlier vertices the triangles are 8, 9, 10 and 8, 10, 11, which share the diagonal
    // from bottom left to top right.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
}

Bytes Mesh::Encode(const Geometry& geometry, std::span<const Cluster> clusters, ByteSpan farForm) {
    ByteWriter writer;
    WriteRecords<Vertex>(writer, geometry.vertices);
    writer.WriteArray<std::uint32_t>(geometry.indices);
    WriteRecords(writer, clusters);
    // No length goes before the far form: the reader takes all that remains as its payload.
    writer.WriteBytes(farForm);
    return writer.Take();
}

std::unique_ptr<Mesh> Mesh::Carrying(const Mesh& skinned, std::span<const Mesh* const> rigid) {
    if (skinned.bones.size() + rigid.size() > MostBones) throw std::invalid_argument("a mesh can't carry that many");
    auto carrying = std::make_unique<Mesh>();
    carrying->bones = skinned.bones;
    std::vector<Vertex>& vertices = carrying->geometry.vertices;
    std::vector<std::uint32_t>& indices = carrying->geometry.indices;
    vertices = skinned.geometry.vertices;
    indices = skinned.geometry.indices;
    for (const Mesh* part : rigid) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // The next free bone number: after a skinned mesh with 5 bones, the rigid parts get 5, 6
        // and so on.
        const auto bone = static_cast<std::uint8_t>(carrying->bones.size());
        carrying->bones.emplace_back();
        for (Vertex vertex : part->geometry.vertices) {
            vertex.bone = bone;
            vertices.push_back(vertex);
        }
        for (const std::uint32_t index : part->geometry.indices) indices.push_back(first + index);
    }
    carrying->bounds = skinned.GetBounds();
    if (skinned.farForm) {
        std::vector<const Mesh*> far;
        far.reserve(rigid.size());
        // A part without a far form stands in for itself, so that each part keeps its bone number
        // in both forms.
        for (const Mesh* part : rigid) far.push_back(part->farForm ? part->farForm.get() : part);
        carrying->farForm = Carrying(*skinned.farForm, far);
    }
    return carrying;
}

void Mesh::OnLoaded(ByteSpan payload) {
    ByteReader reader(payload);
    geometry.vertices = ReadRecords<Vertex>(reader);
    geometry.indices = reader.ReadArray<std::uint32_t>();
    clusters = ReadRecords<Cluster>(reader);
    farForm.reset();
    if (!reader.AtEnd()) {
        farForm = std::make_unique<Mesh>();
        // The payload has no bones in it, and the nested call checks its vertices against them, so
        // they must be set first.
        farForm->bones = bones;
        farForm->OnLoaded(reader.ReadBytes(reader.Remaining()));
        if (farForm->farForm) throw FormatError("the mesh's far form has a far form of its own");
    }
    ++revision;

    const auto isLoose = [this](std::uint32_t index) { return index >= geometry.vertices.size(); };
    // Bone 0 is allowed even without bones, as it is what the vertices of an unskinned mesh hold.
    const auto lacksBone = [this](const Vertex& vertex) { return vertex.bone > 0 && vertex.bone >= bones.size(); };
    const auto overruns = [this](const Cluster& cluster) {
        return std::size_t{cluster.range.first} + cluster.range.count > geometry.indices.size();
    };
    if (bones.size() > MostBones || std::ranges::any_of(geometry.indices, isLoose) ||
        std::ranges::any_of(geometry.vertices, lacksBone) || std::ranges::any_of(clusters, overruns)) {
        throw FormatError("the mesh refers to more than it holds");
    }
}

// Call it anew for each round of changes: the revision goes up and the cached box is dropped here,
// not when the returned geometry is written to. Clusters and far form go as well, since they
// describe the old triangles.
Geometry& Mesh::Edit() {
    stale = true;
    ++revision;
    bounds.reset();
    clusters.clear();
    farForm.reset();
    return geometry;
}

const Bounds& Mesh::GetBounds() const {
    if (!bounds) bounds = BoundsOf(geometry.vertices);
    return *bounds;
}

Bounds BoundsOf(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {};
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) bounds = bounds.United({vertex.position, vertex.position});
    return bounds;
}

}  // namespace engine
