#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.hpp"
#include "framework/core/multiple_keys_dictionary.hpp"

namespace Velmora {

using engine::Ref;

/// The base of everything that the container holds: models, systems and utilities.
class Member : public engine::Referable {};

/// The identity of a class, compared by address.
struct ClassInfo {
    const std::type_info& type;
    /// Null unless the class is a member with a default constructor.
    std::shared_ptr<Member> (*create)();
    /// The interfaces under which an instance is found, besides its own class.
    std::vector<const ClassInfo*> interfaces;
};

template <class T>
const ClassInfo& ClassOf();

/// Lets a member be looked up by interfaces: `using Interfaces = Velmora::Implements<IPrefs>;`. The framework's own
/// interfaces are never listed.
template <class... Interface>
struct Implements {
    static std::vector<const ClassInfo*> Classes() { return {&ClassOf<Interface>()...}; }
};

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo info = [] {
        ClassInfo described{typeid(T)};
        if constexpr (std::derived_from<T, Member> && std::default_initializable<T>) {
            described.create = []() -> std::shared_ptr<Member> { return std::make_shared<T>(); };
        }
        if constexpr (!std::is_abstract_v<T> && requires { typename T::Interfaces; }) {
            described.interfaces = T::Interfaces::Classes();
        }
        return described;
    }();
    return info;
}

/// A reference to the member as a `T`; null when it is none.
template <class T>
Ref<T> MemberAs(Member* member) {
    T* part = dynamic_cast<T*>(member);
    return part ? Ref<T>(*member, *part) : nullptr;
}

/// Owns the architecture's members, each reachable under its class and its interfaces.
class IOCContainer {
public:
    using Dictionary = ORVIK::Collections::MultipleKeysDictionary<const ClassInfo*, std::shared_ptr<Member>>;

    ~IOCContainer() { Clear(); }

    /// Gives the instance that the container keeps: an earlier one of the class, or under `Key`, stays in service.
    template <class Key = void, class T>
    auto Register(std::shared_ptr<T> instance) {
        using Wanted = std::conditional_t<std::is_void_v<Key>, T, Key>;
        return MemberAs<Wanted>(&Register(ClassOf<Wanted>(), ClassOf<T>(), std::move(instance)));
    }

    Member& Register(const ClassInfo& key, const ClassInfo& concrete, const std::shared_ptr<Member>& instance);

    template <class T>
    Ref<T> Get(bool logError = false) const {
        Member* member = Get(ClassOf<T>());
        if (!member && logError) LogMissing(typeid(T));
        return MemberAs<T>(member);
    }

    Member* Get(const ClassInfo& key) const;

    /// In the order in which they were stored.
    template <class T>
    std::vector<Ref<T>> GetInstancesByType() const {
        std::vector<Ref<T>> found;
        for (const auto& item : mInstances.Entry()) {
            if (const Ref<T> member = MemberAs<T>(item.value.get())) found.push_back(member);
        }
        return found;
    }

    Dictionary& GetContainer() { return mInstances; }
    void Clear() { mInstances.Clear(); }

private:
    static void LogMissing(const std::type_info& type);

    Dictionary mInstances;
};

}  // namespace Velmora
