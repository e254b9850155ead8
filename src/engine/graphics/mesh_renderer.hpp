#pragma once

#include "engine/graphics/renderer.hpp"

namespace engine {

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
};

/// Shows a mesh whose parts follow bones: the objects of those names below `skeleton`. A part whose bone
/// is missing stays at rest.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    /// Those of the mesh at rest.
    Bounds GetBounds() const override;
    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;

    Shadow shadow = Shadow::Blob;

private:
    std::string_view DefaultShader() const override { return "Lit"; }
    void OnObjectCreated() override;

    std::shared_ptr<Mesh> mesh;
    /// Its own object unless told otherwise.
    Ref<SceneObject> skeleton;
    std::vector<Ref<SceneObject>> bones;
    std::vector<Mat4> pose;
};

}  // namespace engine
