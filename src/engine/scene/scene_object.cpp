/*
 * Creates, clones, moves and ends trees in which an object owns its children and components. A new
 * subtree is adopted by its container first; `RefreshActive` then works out what is active and
 * refreshes the components affected. Callbacks may change the tree, so loops that run them go over
 * snapshots. Ending takes two passes, `End` for the callbacks and `Release` for the references.
 */
#include "engine/scene/scene_object.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/scene/destruction.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {
namespace {

constexpr int LayerCount = 32;

/// For loops whose callbacks may change the list. What they destroy stays in memory until the frame ends.
template <class Range>
auto Snapshot(const Range& pointers) {
    return std::vector(pointers.begin(), pointers.end());
}

// Hands over ownership without freeing the item. The item has to be in the list, as the search
// result is used without a test for the end.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owned, const T& item) {
    const auto place = std::ranges::find(owned, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    owned.erase(place);
    return taken;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& holder = parent ? *parent : Scenes().Active().Holder();
    SceneObject& object = holder.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object.RefreshActive();
    holder.TellChildrenChanged();
    return object;
}

SceneObject& SceneObject::Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = PlaceCopy(original, parent);
    copy.container->TellChildrenChanged();
    copy.RefreshActive();
    return copy;
}

SceneObject& SceneObject::Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject& copy = PlaceCopy(original, parent);
    // Placed after adoption, so that the container counts, and before `RefreshActive`, so that the
    // components are first refreshed at their final place.
    copy.transform.SetPosition(position);
    copy.transform.SetRotation(rotation);
    copy.container->TellChildrenChanged();
    copy.RefreshActive();
    return copy;
}

SceneObject& SceneObject::PlaceCopy(const SceneObject& original, SceneObject* parent) {
    CloneMap copies;
    std::unique_ptr<SceneObject> copy = original.CopyStructure(copies);
    // Remapping waits until the whole subtree is copied, since a reference may lead to a part that
    // comes later. References to objects outside the subtree aren't in the map and keep their
    // targets.
    copy->Search(Inactive::Include, [&](SceneObject& object) {
        for (Component* component : object.Components()) {
            component->type->table.Remap(dynamic_cast<void*>(component), copies);
        }
        // True would end the search at the first object.
        return false;
    });
    return (parent ? *parent : Scenes().Active().Holder()).Adopt(std::move(copy));
}

std::unique_ptr<SceneObject> SceneObject::CopyStructure(CloneMap& copies) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(name));
    copies[this] = copy.get();
    copy->layer = layer;
    copy->activeSelf = activeSelf;
    copy->transform.position = transform.position;
    copy->transform.rotation = transform.rotation;
    copy->transform.scale = transform.scale;
    for (const Component* component : Components()) {
        Component& twin = copy->Attach(*component->type);
        copies[component] = &twin;
        twin.enabled = component->enabled;
        twin.type->table.Copy(dynamic_cast<const void*>(component), dynamic_cast<void*>(&twin));
    }
    for (const SceneObject* child : Children()) copy->Adopt(child->CopyStructure(copies));
    return copy;
}

std::string SceneObject::FullPath() const {
    return Parent() ? Parent()->FullPath() + "/" + name : name;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= LayerCount) throw std::out_of_range(fmt::format("there is no layer {}", value));
    layer = value;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) RefreshActive();
}

void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    // Flags change throughout the subtree before any component is refreshed, so no callback sees
    // it half switched.
    SpreadActive(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    // An object without a container is active only if it has a scene. The holder from
    // `ObjectBuilder` has none, which keeps everything below it dormant.
    const bool active = activeSelf && (container ? container->activeInHierarchy : scene != nullptr);
    // An unchanged flag can't affect the descendants, so the walk stops here. Setting `activeSelf`
    // below an inactive parent, for instance, reaches no component.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (Component* component : Components()) affected.push_back(component);
    for (SceneObject* child : Children()) child->SpreadActive(affected);
}

Scene* SceneObject::GetScene() const {
    return container ? container->GetScene() : scene;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == Parent() || ending) return;
    // `IsInside` counts the object itself, so this also refuses an object as its own parent.
    if (parent && parent->IsInside(*this)) throw std::invalid_argument(name + " can't become its own descendant");
    if (parent && !parent->IsAlive()) throw std::invalid_argument(name + " can't move into a destroyed object");
    // World values depend on the present chain of containers, so they are taken before `Detach`.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.WorldScale();

    SceneObject& former = *container;
    SceneObject* holder = parent;
    if (!holder) {
        // Without a parent the object goes to the outermost container, and so stays in its own
        // tree whichever scene is active.
        for (holder = container; holder->container;) holder = holder->container;
    }
    holder->Adopt(Detach());
    if (keep == Keep::World) {
        const Vec3 parentScale = parent ? parent->transform.WorldScale() : Vec3(1);
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        // A world scale of 2 under a parent scale of 4 gives a local 0.5. If an axis of the parent
        // is 0, the division has no usable result and the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) transform.SetLocalScale(scale / parentScale);
        for (Component* component : Snapshot(Components())) Guarded([&] { component->OnCarriedOver(); });
    }
    former.TellChildrenChanged();
    holder->TellChildrenChanged();
    TellParentChanged();
    RefreshActive();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (container && container->IsInside(ancestor));
}

// Runs no component callbacks; callers send the notices and refresh the active state where that is
// needed.
SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->container = this;
    child->transform.Invalidate();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // The returned pointer is the sole owner, so dropping it would free this object.
    return Extract(std::exchange(container, nullptr)->children, *this);
}

int SceneObject::SiblingIndex() const {
    const auto siblings = container->Children();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = container->children;
    index = std::clamp(index, 0, container->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    auto self = Extract(siblings, *this);
    // The index counts in the list without this object: moving A in A, B, C to 2 leaves B, C and
    // gives B, C, A.
    siblings.insert(siblings.begin() + index, std::move(self));
    container->TellChildrenChanged();
}

void SceneObject::TellParentChanged() {
    for (Component* component : Snapshot(Components())) Guarded([&] { component->OnParentChanged(); });
}

void SceneObject::TellChildrenChanged() {
    if (ending) return;
    for (Component* component : Snapshot(Components())) Guarded([&] { component->OnChildrenChanged(); });
}

// Each name must be that of a direct child, unlike in authored references. If one child of that
// name lacks the rest of the path, the next one is tried.
SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : Children()) {
        if (child->name != path.substr(0, slash)) continue;
        if (SceneObject* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

// Depth first, parents before children, until a visit returns true. The starting object is visited
// even when inactive; below it, an inactive child is skipped with its whole subtree unless
// `Inactive::Include` is given.
bool SceneObject::Search(Inactive inactive, const std::function<bool(SceneObject&)>& visit) {
    if (visit(*this)) return true;
    // NOLINTNEXTLINE(modernize-loop-convert): a visit may add children, which moves the list.
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = *children[i];
        if ((child.activeSelf || inactive == Inactive::Include) && child.Search(inactive, visit)) return true;
    }
    return false;
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    if (!IsAlive()) throw std::logic_error(fmt::format("can't add {} to the destroyed '{}'", type.name, name));
    Component& component = Attach(type);
    component.Refresh();
    return component;
}

// Leaves out `Refresh`, so that builds and clones can fill in the fields before the component is
// set going.
Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *components.emplace_back(type.create());
    component.owner = this;
    component.type = &type;
    return component;
}

void SceneObject::Remove(Component& component) {
    if (component.ending) return;
    component.End();
    component.ReleaseRefs();
    // Leaves the list at once but stays in memory until the frame ends, as one of its own methods
    // may still be running.
    detail::FreeAtEndOfFrame(Extract(components, component));
}

bool SceneObject::SendMessage(std::string_view handler, const HandlerArgument& argument) {
    bool received = false;
    for (Component* component : Snapshot(Components())) {
        // An earlier handler may have destroyed a later component of the snapshot, hence the test.
        // One receiver doesn't stop the message; the others still get it.
        received |= component->IsAlive() && component->CallHandler(handler, argument);
    }
    return received;
}

/// Every callback of the subtree runs before any reference to it turns null, so that parts can still reach each other.
void SceneObject::End() {
    // Set before the callbacks, so that `SetParent` on this object and its notices about children
    // do nothing from here on.
    ending = true;
    for (Component* component : Snapshot(Components())) component->End();
    for (SceneObject* child : Snapshot(Children())) {
        // A child that a callback has moved elsewhere is spared.
        if (child->container == this) child->End();
    }
}

void SceneObject::Release() {
    ending = true;
    activeInHierarchy = false;
    // Ends whatever the callbacks of `End` have added.
    for (Component* component : Snapshot(Components())) {
        component->End();
        component->ReleaseRefs();
    }
    // Children added during `End` haven't been through it themselves; their components are ended
    // in this call.
    for (SceneObject* child : Snapshot(Children())) child->Release();
    ReleaseRefs();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("'{}' has no {}", FullPath(), ShortTypeName(type)));
}

}  // namespace engine
