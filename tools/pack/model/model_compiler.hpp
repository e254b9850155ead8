#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/value.hpp"
#include "pack/model/mesh_builder.hpp"
#include "pack/model/part_line.hpp"

namespace pack {

/// What all models can draw on.
struct ModelLibrary {
    /// Takes those members of the map that are numbers or colours.
    void AddNames(const engine::Value& map);

    /// By their paths below models/.
    std::map<std::string, engine::Value, std::less<>> files;
    Names names;
};

/// Turns one list of parts (see docs/models.md) into a mesh. A mistake is a thrown `engine::ContentError`.
class ModelCompiler {
public:
    /// The far form is the same model with fewer sides to its round shapes, for where it is drawn small. It uses the
    /// same bones and the same random numbers, so everything stays where it is.
    enum class Form { Near, Far };

    /// The parts are written in that file, and may be bound to any of those joints.
    ModelCompiler(const ModelLibrary& library, const engine::Value& file, const engine::Value& parts,
                  std::vector<engine::Mesh::Bone> joints = {}, Form form = Form::Near);

    engine::Value Fields() const;
    std::size_t VertexCount() const { return builder.VertexCount(); }
    /// With the payload of the far form after it, if it is given.
    engine::Bytes Payload(engine::ByteSpan farForm = {}) const { return builder.Encode(farForm); }

private:
    /// What a part takes over from those round it.
    struct Scope {
        const engine::Value* file = nullptr;
        Names names;
        engine::Mat4 placement{1};
        Finish finish;
        ShapeOptions options;
        bool faceted = false;
        float variation = 0;
        std::string bone;
        bool mirrored = false;
        int depth = 0;
    };

    struct Piece {
        const engine::Value* file;
        std::vector<std::string_view> defaults;
        const engine::Value* parts;
    };

    void Enter(Scope& scope, const engine::Value& file) const;
    void AddParts(const engine::Value& parts, const Scope& scope, engine::RandomGenerator& random);
    /// Goes through the clauses that make copies, from that one on, and adds the part for each.
    void AddCopies(const PartLine& line, std::size_t clause, const Scope& scope, engine::RandomGenerator& random);
    void AddPart(const PartLine& line, Scope scope, engine::RandomGenerator& random);
    void AddShape(const ShapeKind& kind, const PartLine& line, const Scope& scope, engine::RandomGenerator& random);
    Piece FindPiece(const PartLine& line, const engine::Value& file) const;
    const engine::Value& FileAt(std::string_view path, const PartLine& line) const;
    std::uint8_t BoneIndex(const Scope& scope, const PartLine& line);

    const ModelLibrary& library;
    std::vector<engine::Mesh::Bone> joints;
    /// The joints in use, after a nameless one for the parts that follow none.
    std::vector<engine::Mesh::Bone> bones{1};
    MeshBuilder builder;
};

}  // namespace pack
