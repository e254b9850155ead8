#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.hpp"

namespace engine {

/// A callback for a listener list. It may take the arguments of the send, or none.
///
/// Made from `{this, &Class::Method}` or from a function, it has an identity by which it can be removed again; a lambda
/// has none and is removed through its token. A method of a `Referable` ends with its object.
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <class Callable>
    requires(!std::same_as<Callable, Handler> &&
             (std::invocable<Callable&, const Args&...> || std::invocable<Callable&>)) Handler(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>) Identify(nullptr, callable);
        if constexpr (std::invocable<Callable&, const Args&...>) {
            call = std::move(callable);
        } else {
            call = [callable = std::move(callable)](const Args&...) mutable { callable(); };
        }
    }

    template <class Object, class Method>
    requires std::is_member_function_pointer_v<Method> Handler(Object* object, Method method) {
        Identify(object, method);
        if constexpr (std::derived_from<Object, Referable>) owner = object;
        call = [object, method]([[maybe_unused]] const Args&... args) {
            if constexpr (std::invocable<Method, Object*, const Args&...>) {
                (object->*method)(args...);
            } else {
                (object->*method)();
            }
        };
    }

    void operator()(const Args&... args) const { call(args...); }
    explicit operator bool() const { return static_cast<bool>(call); }

    bool IsSameAs(const Handler& other) const { return identity != Identity{} && identity == other.identity; }
    const OwnerRef& Owner() const { return owner; }

private:
    /// What makes two handlers the same: the object, and the member function that was bound to it.
    struct Identity {
        const void* object = nullptr;
        std::array<char, 2 * sizeof(void*)> function{};
        bool operator==(const Identity&) const = default;
    };

    template <class Function>
    void Identify(const void* object, Function function) {
        static_assert(sizeof function <= sizeof identity.function);
        identity.object = object;
        std::memcpy(identity.function.data(), &function, sizeof function);
    }

    std::function<void(const Args&...)> call;
    Identity identity;
    OwnerRef owner;
};

}  // namespace engine
