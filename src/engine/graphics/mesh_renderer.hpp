#pragma once

#include "engine/graphics/renderer.hpp"

namespace engine {

class SkinnedMeshRenderer;

/// Shows a mesh at its object's place.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    Bounds GetBounds() const override;
    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;

    std::shared_ptr<Mesh> mesh;
    Shadow shadow = Shadow::Cast;

private:
    std::string_view DefaultShader() const override { return "Lit"; }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;
    void LeaveCarrier();

    /// The nearest skinned renderer above, which may draw this one as part of itself.
    Ref<SkinnedMeshRenderer> carrier;
};

/// Shows a mesh whose parts follow bones: the objects of those names below `skeleton`. A part whose bone
/// is missing stays at rest.
///
/// A mesh renderer below it, such as a tool in a hand, is drawn in the same call, as one more bone, when it would be
/// drawn alike: the same materials, layer and sorting order, no overrides, light texture or shadow of its own, and not
/// mirrored against it. It then takes this one's overrides and far form too. A draw call costs a software renderer
/// far more than the few vertices it moves.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    /// Those of the mesh at rest.
    Bounds GetBounds() const override;
    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;

    /// Whether that renderer below it is drawn as part of it now.
    bool Carries(MeshRenderer& rider);

    Shadow shadow = Shadow::Blob;

private:
    friend class MeshRenderer;

    std::string_view DefaultShader() const override { return "Lit"; }
    void OnObjectCreated() override;
    SceneObject& Top() { return skeleton ? *skeleton : Owner(); }
    /// The mesh with those that it carries this time, made again only when they change.
    const Mesh& CarryingMesh();

    std::shared_ptr<Mesh> mesh;
    /// Its own object unless told otherwise.
    Ref<SceneObject> skeleton;
    std::vector<Ref<SceneObject>> bones;
    std::vector<Mat4> pose;
    /// The mesh renderers below it, in the order in which they came.
    std::vector<Ref<MeshRenderer>> riders;
    /// The meshes of those that it carries now, and their revisions.
    std::vector<std::pair<const Mesh*, std::uint64_t>> carried;
    std::vector<std::pair<const Mesh*, std::uint64_t>> carryingKey;
    std::shared_ptr<const Mesh> carrying;
};

}  // namespace engine
