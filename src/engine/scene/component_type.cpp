/*
 * Keeps one `ComponentType` for each class name, registered by static objects and looked up by
 * name.
 */
#include "engine/scene/component_type.hpp"

#include <stdexcept>

#include "engine/core/strings.hpp"

namespace engine {
namespace {

StringMap<const ComponentType*>& Registry() {
    static StringMap<const ComponentType*> types;
    return types;
}

}  // namespace

void RegisterComponentType(const ComponentType& type) {
    // `try_emplace` keeps an existing entry, so registering the same type again passes and another
    // type of that name throws.
    if (Registry().try_emplace(type.name, &type).first->second != &type) {
        throw std::logic_error("two component classes are named " + type.name);
    }
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

}  // namespace engine
