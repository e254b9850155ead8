/*
 * Submits meshes for drawing, and lets a skinned renderer draw rigid ones below it as extra bones
 * of a single mesh. A mesh renderer signs up as a rider with the nearest skinned renderer above it
 * when it is enabled or its parent changes. On each submit both sides ask `Carries`, so a rider
 * leaves itself out just when its carrier takes it in. The carrier collects poses and mesh
 * revisions in the order of its riders, and `CarryingMesh` finds or builds the mesh that fits
 * them.
 */
#include "engine/graphics/mesh_renderer.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/global.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {
namespace {

const RegisterComponents<MeshRenderer, SkinnedMeshRenderer> registration;

Bounds PlacedBounds(const Mesh* mesh, const Transform& place) {
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(place.LocalToWorld());
}

bool Mirrors(const Transform& place) {
    // A negative determinant means that the transform turns the triangles' winding round, so such
    // a part can't share a call with one that isn't mirrored.
    return glm::determinant(glm::mat3(place.LocalToWorld())) < 0;
}

/// The meshes and revisions that one carrying mesh is made of, the skinned one first.
using CarriedKey = std::vector<std::pair<const Mesh*, std::uint64_t>>;

/// Carrying meshes, shared by the renderers that carry the same meshes: a crowd of alike fighters needs only one. Each
/// keeps the meshes that it was made of, so that their addresses aren't taken by others while it lives.
struct CarryingMeshes {
    struct Entry {
        CarriedKey key;
        std::vector<std::shared_ptr<const Mesh>> sources;
        // Held weakly, so the renderers that use the mesh decide how long it lives; `CarryingMesh`
        // clears out expired entries.
        std::weak_ptr<const Mesh> mesh;
    };

    std::vector<Entry> entries;
};

}  // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>().Add("mesh", &MeshRenderer::mesh).Add("shadow", &MeshRenderer::shadow);
}

Bounds MeshRenderer::GetBounds() const {
    return PlacedBounds(mesh.get(), GetTransform());
}

void MeshRenderer::OnEnabled() {
    Drawable::OnEnabled();
    OnParentChanged();
}

void MeshRenderer::OnDisabled() {
    LeaveCarrier();
    Drawable::OnDisabled();
}

void MeshRenderer::OnParentChanged() {
    // Leaving first keeps a renderer from being listed twice, or with a carrier that it is no
    // longer below.
    LeaveCarrier();
    SceneObject* parent = Owner().Parent();
    SkinnedMeshRenderer* found = parent ? parent->GetComponentInParent<SkinnedMeshRenderer>() : nullptr;
    if (!found || !IsActiveAndEnabled()) return;
    carrier = found;
    found->riders.emplace_back(*this);
}

void MeshRenderer::LeaveCarrier() {
    if (carrier) std::erase(carrier->riders, Ref<MeshRenderer>(*this));
    carrier = nullptr;
}

void MeshRenderer::Submit(const Camera& camera, std::vector<DrawItem>& items) {
    // A caster's shadow is shared by all cameras, also by those that don't show the caster.
    if (!mesh || (shadow != Shadow::Cast && !camera.cullingMask.Has(Owner().Layer()))) return;
    if (carrier && carrier->Carries(*this)) return;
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
        // Each bone gets an entry, even when no object has its name, so that `bones` runs parallel
        // to the mesh's own list.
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

bool SkinnedMeshRenderer::Carries(MeshRenderer& rider) {
    // All riders on the list count towards the limit, also those that fail the tests below. With
    // 20 bones four riders fit; a fifth makes all five draw themselves.
    if (!IsActiveAndEnabled() || !mesh || mesh->Bones().empty() || !rider.mesh || !rider.mesh->Bones().empty() ||
        mesh->Bones().size() + riders.size() > Mesh::MostBones) {
        return false;
    }
    // One call has one set of materials, overrides, layer and order, so a rider must agree with
    // its carrier in all of them.
    return rider.shadow == Shadow::Off && rider.overrides.Empty() && rider.lightMapIndex < 0 && lightMapIndex < 0 &&
           rider.sortingOrder == sortingOrder && rider.Owner().Layer() == Owner().Layer() &&
           rider.SharedMaterials() == SharedMaterials() && rider.Owner().IsInside(Top()) &&
           Mirrors(rider.GetTransform()) == Mirrors(GetTransform());
}

void SkinnedMeshRenderer::Submit(const Camera& camera, std::vector<DrawItem>& items) {
    if (!mesh || (shadow != Shadow::Cast && !camera.cullingMask.Has(Owner().Layer()))) return;
    const Mat4 toLocal = GetTransform().WorldToLocal();
    pose.clear();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Read from right to left: the vertex is taken relative to its bone's place at rest, moved
        // by the bone's object into the world, then brought into this renderer's space. With a
        // bone at height 1, a vertex at 1.5 starts out 0.5 above the joint.
        pose.push_back(bones[i]
                           ? glm::translate(toLocal * bones[i]->GetTransform().LocalToWorld(), -mesh->Bones()[i].at)
                           : Mat4(1));
    }
    // A pose can reach about a body's length beyond the box at rest.
    const Bounds atRest = GetBounds();
    // Half the box's diagonal: a box of 2 by 3 by 6 has a diagonal of 7 and grows by 3.5 on every
    // side.
    const float reach = glm::length(atRest.Size()) / 2;
    Bounds reached{atRest.min - reach, atRest.max + reach};

    carried.clear();
    carried.emplace_back(mesh.get(), mesh->Revision());
    // Riders that no longer exist must go before the loop, which dereferences each one.
    std::erase_if(riders, [](const Ref<MeshRenderer>& rider) { return !rider; });
    for (const Ref<MeshRenderer>& rider : riders) {
        if (!Carries(*rider)) continue;
        carried.emplace_back(rider->mesh.get(), rider->mesh->Revision());
        // The order matters: `Mesh::Carrying` numbers the added bones in the order of `carried`. A
        // rider's vertices are in its own space, so there is no rest position to take off.
        pose.push_back(toLocal * rider->GetTransform().LocalToWorld());
        reached = reached.United(rider->GetBounds());
    }
    SubmitWithMaterials({.mesh = carried.size() > 1 ? &CarryingMesh() : mesh.get(),
                         .matrix = GetTransform().LocalToWorld(),
                         .bones = pose,
                         .bounds = reached,
                         .shadow = shadow},
                        camera, items);
}

const Mesh& SkinnedMeshRenderer::CarryingMesh() {
    // The key holds revisions as well as addresses, so editing a source mesh leads to a new
    // carrying mesh.
    if (carrying && carried == carryingKey) return *carrying;
    carryingKey = carried;
    auto& entries = Global<CarryingMeshes>().entries;
    std::erase_if(entries, [](const CarryingMeshes::Entry& entry) { return entry.mesh.expired(); });
    for (const CarryingMeshes::Entry& entry : entries) {
        if (entry.key == carried) return *(carrying = entry.mesh.lock());
    }

    CarryingMeshes::Entry& entry = entries.emplace_back();
    entry.key = carried;
    entry.sources.push_back(mesh);
    std::vector<const Mesh*> parts;
    for (const Ref<MeshRenderer>& rider : riders) {
        // `carried` starts with the skinned mesh, so the next wanted part is at `parts.size() +
        // 1`. If it holds S, A, B and the riders have A, C, B, then C is compared with B and
        // passed over.
        if (parts.size() + 1 < carried.size() && rider->mesh.get() == carried[parts.size() + 1].first) {
            parts.push_back(rider->mesh.get());
            entry.sources.push_back(rider->mesh);
        }
    }
    carrying = Mesh::Carrying(*mesh, parts);
    entry.mesh = carrying;
    return *carrying;
}

}  // namespace engine
