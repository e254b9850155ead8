#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
template <class T>
inline T* globalInstance = nullptr;

void OnGlobalsReset(void (*destroy)());
void OnEveryReset(std::function<void()> reset);
}  // namespace detail

/// The one process-wide `T`, made on first use. Everything that would otherwise be a mutable static lives here, so that
/// `ResetGlobals` gives the next test, or the next game in this process, a clean start. Main thread only.
template <class T>
T& Global() {
    if (!detail::globalInstance<T>) [[unlikely]] {
        detail::globalInstance<T> = new T();
        detail::OnGlobalsReset([] { delete std::exchange(detail::globalInstance<T>, nullptr); });
    }
    return *detail::globalInstance<T>;
}

/// Null where `Global` would have to make it; for destructors, which shouldn't bring a service back.
template <class T>
T* ExistingGlobal() {
    return detail::globalInstance<T>;
}

/// For a static field that a class keeps under its own name: every `ResetGlobals` gives it back the value that it held
/// when this was called, as if the process began anew. A field that can't be copied, such as a listener list, is given
/// a freshly made value instead, which is what it holds at start-up. Answers true, so that it can initialise a flag at
/// start-up beside the field's definition.
template <class T>
bool ResetsWithGlobals(T& field) {
    if constexpr (std::is_copy_constructible_v<T>) {
        detail::OnEveryReset([&field, first = field] { field = first; });
    } else {
        detail::OnEveryReset([&field] { field = T{}; });
    }
    return true;
}

/// Destroys every global, the youngest first, then resets the static fields.
void ResetGlobals();

}  // namespace engine
