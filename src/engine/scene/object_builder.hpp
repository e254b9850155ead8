#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/scene_object.hpp"

namespace engine {

/// Turns authored objects into dormant ones, which belong to no scene and get no callbacks.
///
/// An authored object is a map. `name`, `active`, `layer`, `position`, `rotation`, `scale` and `children` describe the
/// object; a key with a capital names a component and holds its fields, with `enabled` among them. A second component
/// of one class is written "Class#2". A child without a layer has its parent's.
class ObjectBuilder {
public:
    /// A nameless holder with the objects as its children. Throws `ContentError`.
    static std::unique_ptr<SceneObject> Build(std::span<const Value> objects);

private:
    /// A component whose fields are read once every object of the build exists.
    struct PendingFields {
        Component* component;
        const Value* fields;
    };

    void AddObject(SceneObject& parent, const Value& authored);
    void AddComponent(SceneObject& object, std::string_view key, const Value& fields);

    /// Fields are read last, when everything that they may refer to exists.
    std::vector<PendingFields> pending;
};

}  // namespace engine
