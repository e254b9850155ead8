#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

class Scene;

/// Whether a search goes into objects that are switched off.
enum class Inactive { Skip, Include };

/// Which of an object's places stays as it is when it gets another parent.
enum class Keep { World, Local };

namespace detail {
template <class T>
auto Pointers(const std::vector<std::unique_ptr<T>>& owned) {
    return std::views::transform(owned, &std::unique_ptr<T>::get);
}
}  // namespace detail

/// A node of a scene: a name, a transform, components and children, the last two of which it owns.
///
/// Lookups give plain pointers for use on the spot, which stay valid until the end of the frame even if the target is
/// destroyed. To keep one, store it in a `Ref`.
class SceneObject final : public Referable {
public:
    /// An empty, active object under `parent`, or at the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// Copies a live subtree or a template's prototype with its declared fields, keeping the local transform.
    /// References and bound handlers that point inside it point into the copy. The copy's components are created before
    /// this returns if it is active.
    static SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    /// The same, at a place in the world.
    static SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                                    SceneObject* parent = nullptr);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the scene down, joined by "/".
    std::string FullPath() const;
    /// From 0 to 31; cameras and rays select by a mask of these bits.
    int Layer() const { return layer; }
    void SetLayer(int value);
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Null at the top of a scene.
    SceneObject* Parent() const { return container && container->container ? container : nullptr; }
    /// The parent, or at the top the nameless object that holds a scene's or a template's top objects.
    const SceneObject* Container() const { return container; }
    /// Null for a template's prototype.
    Scene* GetScene() const;
    /// Null moves it to the top of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;

    /// A view of pointers. Copy it before a loop that adds, moves or immediately destroys children.
    auto Children() const { return detail::Pointers(children); }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    /// Clamped to the siblings that there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(container->ChildCount()); }

    /// A child by name, or a descendant by the names of each step joined with "/"; active or not.
    SceneObject* Find(std::string_view path) const;

    /// Visits this object and then its descendants, depth first, until `visit` gives true; says whether it did.
    bool Search(Inactive inactive, const std::function<bool(SceneObject&)>& visit);

    auto Components() const { return detail::Pointers(components); }
    Component& AddComponent(const ComponentType& type);

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf<T>()));
    }

    /// `T` may be a base class or an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// For a component that the object must have: throws when it doesn't.
    template <class T>
    T& Require() const {
        T* found = GetComponent<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// Looks at this object first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) {
        T* found = nullptr;
        Search(inactive, [&](SceneObject& object) { return (found = object.GetComponent<T>()) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> all;
        Search(inactive, [&](SceneObject& object) {
            for (Component* component : object.Components()) {
                if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
            }
            return false;
        });
        return all;
    }

    /// Looks at this object first.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->Parent()) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    /// Calls the declared handler of that name on each component that has one. False when none does.
    bool SendMessage(std::string_view handler, const HandlerArgument& argument = {});

private:
    friend class Scene;
    friend class ObjectBuilder;
    friend void DestroyImmediate(SceneObject&);
    friend void DestroyImmediate(Component&);

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(const ComponentType& type);
    void Remove(Component& component);
    std::unique_ptr<SceneObject> CopyStructure(CloneMap& copies) const;
    static SceneObject& PlaceCopy(const SceneObject& original, SceneObject* parent);

    /// Brings the effective flags of the subtree up to date, and then the components.
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void TellParentChanged();
    void TellChildrenChanged();
    void End();
    void Release();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name;
    Transform transform{*this};
    SceneObject* container = nullptr;
    /// Set only on the object that holds a scene's top objects.
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool ending = false;
};

}  // namespace engine
