/*
 * Finds, creates and changes objects in the scene tree, along with the layers, materials and
 * colliders they carry. Searches and bounds recurse through the children, while changes to
 * renderers and colliders go over a list of components gathered from the object down. Layer names
 * are turned into numbers by the `LayerNames` singleton, whose -1 for an unknown name each caller
 * handles in its own way. Templates come from the engine's resources, and one that doesn't load
 * gives null.
 */
#include "base/engine_helper/objects.hpp"

#include "engine/core/log.hpp"
#include "engine/graphics/mesh_renderer.hpp"
#include "engine/resources/asset_type.hpp"
#include "engine/scene/destruction.hpp"

namespace ORVIK::EngineHelper {
namespace {

using engine::SceneObject;
using engine::Vec3;

const engine::RegisterAssets<LayerNames> registration;

// The part's indices count from its own first vertex, so they move up by the vertices already
// there: after a part of 4 vertices, index 0 becomes 4. The count must be taken before any vertex
// is added.
void Append(engine::Geometry& combined, const engine::Geometry& part, const engine::Mat4& placement) {
    const auto first = static_cast<std::uint32_t>(combined.vertices.size());
    for (const std::uint32_t index : part.indices) combined.indices.push_back(first + index);
    for (engine::Vertex vertex : part.vertices) {
        // The 1 as fourth component lets the matrix's translation take effect.
        vertex.position = placement * engine::Vec4(vertex.position, 1);
        combined.vertices.push_back(vertex);
    }
}

// A mesh renderer with a mesh comes first, then a skinned one. With neither, the box has no size
// and sits at the object's position.
engine::Bounds OwnBounds(const SceneObject& go) {
    if (const auto* renderer = go.GetComponent<engine::MeshRenderer>(); renderer && renderer->mesh)
        return renderer->GetBounds();
    if (const auto* renderer = go.GetComponent<engine::SkinnedMeshRenderer>()) return renderer->GetBounds();
    return {go.GetTransform().Position(), go.GetTransform().Position()};
}

}  // namespace

SceneObject* FindObjectByName(const SceneObject* parent, std::string_view name) {
    // An empty name is refused here, so it doesn't match even a child that has no name.
    if (!parent || name.empty()) return nullptr;
    for (SceneObject* child : parent->Children()) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

SceneObject* FindObjectByNameInAllChildren(const SceneObject* parent, std::string_view name) {
    SceneObject* found = FindObjectByName(parent, name);
    // This level has been searched in full by now, so a direct child wins over a deeper match
    // under an earlier sibling. Below that, each child's whole subtree is searched before the next
    // one's.
    for (int i = 0; parent && !found && i < parent->ChildCount(); ++i) {
        found = FindObjectByNameInAllChildren(&parent->Child(i), name);
    }
    return found;
}

SceneObject* InstantiateTemplate(std::string_view path, SceneObject* parent) {
    const auto asset = engine::Resources().Load<engine::ObjectTemplate>(path);
    return asset ? &asset->Instantiate(parent) : nullptr;
}

SceneObject* InstantiateTemplate(std::string_view path, Vec3 position, engine::Quat rotation, SceneObject* parent) {
    const auto asset = engine::Resources().Load<engine::ObjectTemplate>(path);
    return asset ? &SceneObject::Instantiate(asset->Prototype(), position, rotation, parent) : nullptr;
}

SceneObject& AddChild(SceneObject& parent, SceneObject& child, bool layerFollowParent) {
    if (layerFollowParent) child.SetLayer(parent.Layer());
    // The parent is set first, because the local values that follow are measured from it.
    child.SetParent(&parent, engine::Keep::Local);
    child.GetTransform().SetLocalScale(Vec3(1));
    child.GetTransform().SetLocalRotation(engine::NoRotation);
    child.GetTransform().SetLocalPosition(Vec3(0));
    return child;
}

void SetAllRenderersLayer(SceneObject& go, const std::string& layerName) {
    const int layer = LayerNames::Instance().NameToLayer(layerName);
    if (layer < 0) return engine::LogError("no layer is named " + layerName);
    // The layer goes to the objects that hold a renderer; those between them without one keep
    // theirs.
    for (const auto* renderer : go.GetComponentsInChildren<engine::Renderer>()) renderer->Owner().SetLayer(layer);
}

engine::LayerMask CalcLayer(std::span<const std::string> layers) {
    engine::LayerMask mask;
    // The mask keeps the low five bits, so -1, with all its bits set, becomes 31, and the shift
    // count stays within 0 to 31.
    for (const std::string& name : layers)
        mask.bits |= engine::LayerMask::Of(LayerNames::Instance().NameToLayer(name) & 31).bits;
    return mask;
}

void SetShader(SceneObject& go, const std::shared_ptr<engine::Shader>& shader) {
    for (auto* renderer : go.GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include)) {
        // The copy below reads through the first material, so a renderer without one is passed
        // over.
        if (!renderer->SharedMaterial()) continue;
        engine::Renderer::Materials materials = renderer->SharedMaterials();
        // Other renderers may share this material, and the copy leaves their shader alone. Further
        // materials in the list stay shared.
        materials.front() = std::make_shared<engine::Material>(*materials.front());
        materials.front()->SetShader(shader);
        renderer->SetSharedMaterials(std::move(materials));
    }
}

engine::MeshCollider& CombineMeshCollidersToTarget(SceneObject& target) {
    const auto mesh = std::make_shared<engine::Mesh>();
    for (auto* part : target.GetComponentsInChildren<engine::MeshCollider>()) {
        // Read from right to left: out of the part's space into the world, then into the target's,
        // where the combined mesh is used.
        const engine::Mat4 placement = target.GetTransform().WorldToLocal() * part->GetTransform().LocalToWorld();
        if (part->mesh) Append(mesh->Edit(), part->mesh->GetGeometry(), placement);
        // A collider without a mesh adds nothing but is still removed.
        engine::Destroy(*part);
    }
    // Added after the loop, so that the new collider isn't among those gathered and destroyed.
    auto& combined = target.AddComponent<engine::MeshCollider>();
    combined.mesh = mesh;
    return combined;
}

engine::Bounds CalcObjectBoundsInWorld(const SceneObject& go) {
    if (!go.ActiveInHierarchy()) return {};
    engine::Bounds bounds = OwnBounds(go);
    // The object's own box starts the union even when it is a mere point: an empty parent at x = 0
    // with a child mesh from 4 to 6 gives 0 to 6.
    for (const SceneObject* child : go.Children()) bounds = bounds.United(CalcObjectBoundsInWorld(*child));
    return bounds;
}

}  // namespace ORVIK::EngineHelper
