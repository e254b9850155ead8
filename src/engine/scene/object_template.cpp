/*
 * Turns authored values into dormant trees, once per `Read` for a template and on every `Build`
 * for a scene.
 */
#include "engine/scene/object_template.hpp"

#include "engine/scene/object_builder.hpp"

namespace engine {

void ObjectTemplate::Read(const Value& authored) {
    holder = ObjectBuilder::Build({&authored, 1});
}

std::unique_ptr<SceneObject> SceneAsset::Build() const {
    return ObjectBuilder::Build(objects.Items());
}

}  // namespace engine
