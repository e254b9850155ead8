#pragma once

#include <utility>

namespace engine {

namespace detail {
template <class T>
inline T* globalInstance = nullptr;

void OnGlobalsReset(void (*destroy)());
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

/// Destroys every global, the youngest first.
void ResetGlobals();

}  // namespace engine
