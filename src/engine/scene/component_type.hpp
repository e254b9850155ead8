#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/type_name.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

/// What the engine knows of a component class: how to make one, and its declaration.
struct ComponentType {
    const std::string& name;
    const FieldTable& table;
    std::unique_ptr<Component> (*create)();
};

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type{TypeName<T>(), FieldTableOf<T>(),
                                    []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
    return type;
}

void RegisterComponentType(const ComponentType& type);
const ComponentType* FindComponentType(std::string_view name);

/// Makes components known to templates and scenes by their class names. Define one in the class's source file:
///
///     const engine::RegisterComponents<BalanceLabel> registration;
template <class... Types>
struct RegisterComponents {
    RegisterComponents() { (RegisterComponentType(ComponentTypeOf<Types>()), ...); }
};

}  // namespace engine
