/*
 * Builds a tree in two passes. `AddObject` first creates the objects depth first and attaches
 * their components, noting each component with its authored fields in `pending`; `Build` then
 * reads those fields. The notes point into the authored values, which therefore must stay in place
 * until `Build` returns.
 */
#include "engine/scene/object_builder.hpp"

#include <fmt/format.h>

namespace engine {

std::unique_ptr<SceneObject> ObjectBuilder::Build(std::span<const Value> objects) {
    std::unique_ptr<SceneObject> holder(new SceneObject(""));
    ObjectBuilder builder;
    for (const Value& authored : objects) builder.AddObject(*holder, authored);

    for (const auto& [component, authored] : builder.pending) {
        // A copy, because `enabled` is taken out of it: the table would look it up as a field of
        // the component.
        Value fields = *authored;
        if (const auto enabled = fields.Take("enabled")) component->SetEnabled(ValueAs<bool>(*enabled));
        // The cast to `void*` gives the address of the most derived object, which the table's
        // casts back from `void*` rely on.
        component->Type().table.Read(dynamic_cast<void*>(component), fields, {&component->Owner()});
    }
    return holder;
}

void ObjectBuilder::AddObject(SceneObject& parent, const Value& authored) {
    SceneObject& object = parent.Adopt(std::unique_ptr<SceneObject>(new SceneObject(authored.At("name").Text())));
    const int layer = MemberOr(authored, "layer", parent.layer);
    if (layer < 0 || layer > 31) authored.At("layer").Fail("a layer is a number from 0 to 31");
    object.layer = layer;

    for (const auto& [key, value] : authored.Members()) {
        if (key == "active") {
            ReadValue(object.activeSelf, value);
        } else if (key == "position") {
            object.transform.SetLocalPosition(ValueAs<Vec3>(value));
        } else if (key == "rotation") {
            object.transform.SetLocalRotation(ValueAs<Quat>(value));
        } else if (key == "scale") {
            object.transform.SetLocalScale(ValueAs<Vec3>(value));
        } else if (key != "name" && key != "layer" && key != "children") {
            AddComponent(object, key, value);
        }
    }
    if (const Value* children = authored.Find("children")) {
        for (const Value& child : children->Items()) AddObject(object, child);
    }
}

void ObjectBuilder::AddComponent(SceneObject& object, std::string_view key, const Value& fields) {
    // "Light#2" gives "Light"; without a '#', `find` returns `npos` and the whole key is the name.
    const ComponentType* type = FindComponentType(key.substr(0, key.find('#')));
    if (!type) fields.Fail(fmt::format("'{}' is neither a component nor a property of an object", key));
    pending.push_back({&object.Attach(*type), &fields});
}

}  // namespace engine
