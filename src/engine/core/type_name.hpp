#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name with its namespaces, as the compiler writes it.
std::string FullTypeName(const std::type_info& type);
/// The name without namespaces, enclosing classes or template arguments.
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace engine
