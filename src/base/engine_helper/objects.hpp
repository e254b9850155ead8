#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "base/singletons/asset_singleton.hpp"
#include "engine/graphics/shader.hpp"
#include "engine/scene/layer_mask.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/spatial/collider.hpp"

namespace ORVIK {

/// The names that code may use for the engine's numbered layers.
class LayerNames final : public RuntimeAssetSingleton<LayerNames> {
public:
    static void Describe(engine::Fields<LayerNames>& fields) { fields.Add("layers", &LayerNames::layers); }

    /// -1 for an unknown name.
    int NameToLayer(const std::string& name) const { return layers.contains(name) ? layers.at(name) : -1; }

private:
    std::map<std::string, int> layers;
};

/// Work on scene objects. A search that finds nothing, or is given nothing, gives null.
namespace EngineHelper {

/// Among the direct children.
engine::SceneObject* FindObjectByName(const engine::SceneObject* parent, std::string_view name);
/// The direct children first, and then below each of them in turn.
engine::SceneObject* FindObjectByNameInAllChildren(const engine::SceneObject* parent, std::string_view name);

template <class T>
T* FindComponent(const engine::SceneObject* go, std::string_view name) {
    const engine::SceneObject* found = FindObjectByNameInAllChildren(go, name);
    return found ? found->GetComponent<T>() : nullptr;
}

/// From the built-in store.
engine::SceneObject* InstantiateTemplate(std::string_view path, engine::SceneObject* parent = nullptr);
engine::SceneObject* InstantiateTemplate(std::string_view path, engine::Vec3 position, engine::Quat rotation,
                                         engine::SceneObject* parent);

inline engine::SceneObject* InstantiateDump(std::string_view path, engine::SceneObject* parent) {
    return InstantiateTemplate(path, parent);
}

/// At the parent's origin, unturned and unscaled. The child's descendants keep their layers.
engine::SceneObject& AddChild(engine::SceneObject& parent, engine::SceneObject& child, bool layerFollowParent);

/// An unknown name is logged, and changes nothing.
void SetAllRenderersLayer(engine::SceneObject& go, const std::string& layerName);
/// An unknown name stands for layer 31.
engine::LayerMask CalcLayer(std::span<const std::string> layers);

/// Each renderer on and below the object gets a copy of its first material, with this shader.
void SetShader(engine::SceneObject& go, const std::shared_ptr<engine::Shader>& shader);

/// Replaces the active mesh colliders on and below the target by one on the target.
engine::MeshCollider& CombineMeshCollidersToTarget(engine::SceneObject& target);

/// Round the meshes of the object and its descendants. One without a mesh counts as its place, and an inactive one as
/// the world's origin.
engine::Bounds CalcObjectBoundsInWorld(const engine::SceneObject& go);

}  // namespace EngineHelper
}  // namespace ORVIK
