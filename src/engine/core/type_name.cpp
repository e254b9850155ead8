/*
 * Turns the compiler's encoded type names into readable ones, and shortens them by dropping scopes
 * and template arguments.
 */
#include "engine/core/type_name.hpp"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates the text with `malloc`, hence `std::free`; it gives null on failure.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name;
    int depth = 0;
    for (const char c : FullTypeName(type)) {
        if (c == '<' || c == '>') {
            depth += c == '<' ? 1 : -1;
        } else if (depth == 0) {
            name += c;
            // "engine::Ref<engine::Value>" gives "Ref": colons inside the brackets are skipped.
            if (c == ':') name.clear();
        }
    }
    return name;
}

}  // namespace engine
