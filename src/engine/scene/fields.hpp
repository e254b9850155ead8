#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/value.hpp"

namespace engine {

class Component;
class SceneObject;

/// What authored fields are read against.
struct ReadContext {
    /// The object whose component is being read, from which other objects are looked up; null for an asset.
    SceneObject* object = nullptr;
};

/// Leads from the objects and components of a cloned subtree to their copies.
using CloneMap = std::unordered_map<const Referable*, Referable*>;

/// How a field of type `T` is read: `static void Read(T&, const Value&, const ReadContext&)`, and for a type that can
/// point into a scene also `static void Remap(T&, const CloneMap&)`. The standard ones are in field_codecs.hpp.
template <class T>
struct FieldCodec;

template <class T>
void ReadValue(T& target, const Value& value, const ReadContext& context = {}) {
    FieldCodec<T>::Read(target, value, context);
}

template <class T>
T ValueAs(const Value& value) {
    T result{};
    ReadValue(result, value);
    return result;
}

/// The member of a map, or the fallback when it isn't there.
template <class T>
T MemberOr(const Value& map, std::string_view key, T fallback) {
    if (const Value* member = map.Find(key)) ReadValue(fallback, *member);
    return fallback;
}

template <class T>
void RemapValue(T& target, const CloneMap& copies) {
    if constexpr (requires { FieldCodec<T>::Remap(target, copies); }) FieldCodec<T>::Remap(target, copies);
}

/// What a declared handler can be given.
using HandlerArgument = std::variant<std::monostate, bool, int, float, std::string, Vec2, Ref<SceneObject>>;

/// The authored fields and the handlers of one type, with the type itself erased.
struct FieldTable {
    /// One authored field: how it is read, copied and remapped in a clone.
    struct Field {
        std::string_view name;
        std::function<void(void* object, const Value&, const ReadContext&)> read;
        std::function<void(const void* from, void* to)> copy;
        std::function<void(void* object, const CloneMap&)> remap;
    };

    /// A handler that a template may bind, with the argument it takes.
    struct Handler {
        std::string_view name;
        /// The alternative of `HandlerArgument` that it takes; 0 when it takes none.
        std::size_t argumentIndex;
        std::function<void(void* object, const HandlerArgument&)> call;

        bool Accepts(const HandlerArgument& argument) const {
            return argumentIndex == 0 || argumentIndex == argument.index();
        }
    };

    const Field* FindField(std::string_view name) const;
    const Handler* FindHandler(std::string_view name) const;
    /// Throws `ContentError` for a member that isn't a field.
    void Read(void* object, const Value& map, const ReadContext& context) const;
    void Copy(const void* from, void* to) const;
    void Remap(void* object, const CloneMap& copies) const;
    /// Takes over the entries of a base class, which `toBase` reaches from the derived object.
    void Inherit(const FieldTable& base, void* (*toBase)(void*));

    const std::type_info* type = nullptr;
    std::vector<Field> fields;
    std::vector<Handler> handlers;
    /// When set, it reads the whole map in place of the fields.
    std::function<void(void* object, const Value& map)> readWhole;
};

template <class T>
const FieldTable& FieldTableOf();

/// Handed to a type's `static void Describe(Fields<T>&)`, the one declaration that drives loading, cloning and the
/// packer's checks. A class without a `Describe` of its own has that of its base.
template <class T>
class Fields {
public:
    explicit Fields(FieldTable& table) : table(table) {}

    template <class Member, class Class>
    Fields& Add(std::string_view name, Member Class::*member) {
        table.fields.push_back({
            name,
            [member](void* object, const Value& value, const ReadContext& context) {
                ReadValue(static_cast<T*>(object)->*member, value, context);
            },
            [member](const void* from, void* to) {
                static_cast<T*>(to)->*member = static_cast<const T*>(from)->*member;
            },
            [member](void* object, const CloneMap& copies) { RemapValue(static_cast<T*>(object)->*member, copies); },
        });
        return *this;
    }

    /// For a final class whose authored form differs from its state: the method is given the whole map, and a clone
    /// copies the one member.
    template <class State>
    Fields& ReadWith(void (T::*read)(const Value&), State T::*state) {
        table.fields.push_back({
            .copy = [state](const void* from,
                            void* to) { static_cast<T*>(to)->*state = static_cast<const T*>(from)->*state; },
            .remap = [](void*, const CloneMap&) {},
        });
        table.readWhole = [read](void* object, const Value& map) { (static_cast<T*>(object)->*read)(map); };
        return *this;
    }

    /// Lets templates bind the method to an event, and messages reach it. It takes nothing, or one of the types in
    /// `HandlerArgument`.
    template <class Result, class Class, class... Parameter>
    Fields& Handler(std::string_view name, Result (Class::*method)(Parameter...)) {
        table.handlers.push_back({
            name,
            HandlerArgument(std::remove_cvref_t<Parameter>{}...).index(),
            [method](void* object, [[maybe_unused]] const HandlerArgument& argument) {
                (static_cast<T*>(object)->*method)(std::get<std::remove_cvref_t<Parameter>>(argument)...);
            },
        });
        return *this;
    }

    template <class Base>
    Fields& Inherit() {
        table.Inherit(FieldTableOf<Base>(), [](void* object) -> void* {
            Base* base = static_cast<T*>(object);
            return base;
        });
        return *this;
    }

private:
    FieldTable& table;
};

namespace detail {
template <class Declaring>
Declaring* DescribedClass(void (*)(Fields<Declaring>&));
}

template <class T>
concept Described = requires {
    detail::DescribedClass(&T::Describe);
};

template <class T>
const FieldTable& FieldTableOf() {
    static const FieldTable table = [] {
        FieldTable built{&typeid(T)};
        if constexpr (Described<T>) {
            using Declaring = std::remove_pointer_t<decltype(detail::DescribedClass(&T::Describe))>;
            Fields<T> fields(built);
            if constexpr (std::is_same_v<Declaring, T>) {
                T::Describe(fields);
            } else {
                fields.template Inherit<Declaring>();
            }
        }
        return built;
    }();
    return table;
}

}  // namespace engine
