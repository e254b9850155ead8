#include "engine/graphics/mesh_renderer.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/camera.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {
namespace {

const RegisterComponents<MeshRenderer, SkinnedMeshRenderer> registration;

Bounds PlacedBounds(const Mesh* mesh, const Transform& place) {
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(place.LocalToWorld());
}

}  // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>().Add("mesh", &MeshRenderer::mesh).Add("shadow", &MeshRenderer::shadow);
}

Bounds MeshRenderer::GetBounds() const {
    return PlacedBounds(mesh.get(), GetTransform());
}

void MeshRenderer::Submit(const Camera& camera, std::vector<DrawItem>& items) {
    // A caster's shadow is shared by all cameras, also by those that don't show the caster.
    if (!mesh || (shadow != Shadow::Cast && !camera.cullingMask.Has(Owner().Layer()))) return;
    SubmitWithMaterials({.mesh = mesh.get(), .matrix = GetTransform().LocalToWorld(), .shadow = shadow}, camera, items);
}

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Inherit<Renderer>().Add("mesh", &SkinnedMeshRenderer::mesh);
    fields.Add("skeleton", &SkinnedMeshRenderer::skeleton).Add("shadow", &SkinnedMeshRenderer::shadow);
}

void SkinnedMeshRenderer::OnObjectCreated() {
    if (!mesh) return;
    SceneObject& top = skeleton ? *skeleton : Owner();
    for (const Mesh::Bone& bone : mesh->Bones()) {
        Ref<SceneObject>& joint = bones.emplace_back();
        top.Search(Inactive::Include, [&](SceneObject& object) {
            if (object.Name() == bone.name) joint = object;
            return static_cast<bool>(joint);
        });
    }
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    return PlacedBounds(mesh.get(), GetTransform());
}

void SkinnedMeshRenderer::Submit(const Camera& camera, std::vector<DrawItem>& items) {
    if (!mesh || (shadow != Shadow::Cast && !camera.cullingMask.Has(Owner().Layer()))) return;
    const Mat4 toLocal = GetTransform().WorldToLocal();
    pose.clear();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        pose.push_back(bones[i]
                           ? glm::translate(toLocal * bones[i]->GetTransform().LocalToWorld(), -mesh->Bones()[i].at)
                           : Mat4(1));
    }
    // A pose can reach about a body's length beyond the box at rest.
    const Bounds atRest = GetBounds();
    const float reach = glm::length(atRest.Size()) / 2;
    SubmitWithMaterials({.mesh = mesh.get(),
                         .matrix = GetTransform().LocalToWorld(),
                         .bones = pose,
                         .bounds = Bounds{atRest.min - reach, atRest.max + reach},
                         .shadow = shadow},
                        camera, items);
}

}  // namespace engine
