#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

namespace detail {
/// By slot. Slot 0 belongs to nobody and never has generation 0, so a zeroed `Ref` is null.
extern const std::uint32_t* slotGenerations;

[[noreturn]] void ThrowNullRef();
}  // namespace detail

/// The base of whatever a `Ref` can point to. Main thread only.
class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// False once it has ended, though its memory may stay until the end of the frame.
    bool IsAlive() const { return slot != 0; }

protected:
    /// Makes every `Ref` to this null, ahead of the destructor.
    void ReleaseRefs();

private:
    template <class>
    friend class Ref;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// How many referables are alive: scene objects, components and whatever else a `Ref` can point to. For leak checks.
int LiveReferableCount();

/// A pointer that doesn't own and turns null when its target ends. Using a null one throws. `T` may be incomplete
/// wherever the reference is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) {
        if (target) *this = Ref(*target, *target);
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(target, target) {}

    /// Points to a part of `owner`, such as an interface that it implements.
    Ref(const Referable& owner, T& part) : target(&part), slot(owner.slot), generation(owner.generation) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), slot(other.slot), generation(other.generation) {}

    T* Get() const { return detail::slotGenerations[slot] == generation ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* live = Get();
        if (!live) [[unlikely]] {
            detail::ThrowNullRef();
        }
        return *live;
    }

    /// It was given a target, and that has ended since.
    bool IsExpired() const { return slot != 0 && !Get(); }

    /// Two references are equal when they give the same target now; all null ones are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

    /// Tells targets apart even after they have ended; for use as a key.
    std::uint64_t Id() const { return std::uint64_t{slot} << 32 | generation; }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;

/// Names whatever a listener, routine, tween or task ends with.
using OwnerRef = Ref<const Referable>;

}  // namespace engine
