#pragma once

#include <algorithm>
#include <functional>
#include <ranges>

namespace OVLibrarySound {

/// The first element of which the projection gives the key; null when there is none.
template <class Range, class Key, class Projection>
auto* FindBy(Range& range, const Key& key, Projection projection) {
    const auto found = std::ranges::find(range, key, projection);
    return found == std::ranges::end(range) ? nullptr : &*found;
}

/// The same for a list of shared pointers.
template <class Range, class Key, class Projection>
std::ranges::range_value_t<Range> FindShared(const Range& range, const Key& key, Projection projection) {
    const auto* found = FindBy(range, key, projection);
    return found ? *found : nullptr;
}

/// The position of the first shared pointer to that target; the size when there is none.
template <class Range, class T>
std::size_t PositionOf(const Range& range, const T& target) {
    return std::ranges::find_if(range, [&](const auto& held) { return held.get() == &target; }) - range.begin();
}

template <class Range>
bool HasIndex(const Range& range, int index) {
    return index >= 0 && index < std::ssize(range);
}

}  // namespace OVLibrarySound
