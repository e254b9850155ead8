/*
 * Gives small helpers over ranges: tests for emptiness, a checked copy of part of a vector, a lazy
 * filter for distinct keys, and a deprecated lookup that hands on to `MyCollections::GetOrAdd`.
 * The filter does its work in the iterator, which remembers the keys it has met, so nothing is
 * computed until the view is walked.
 */
#pragma once

#include <ranges>
#include <span>
#include <unordered_set>
#include <vector>

#include "base/collections/my_collections.hpp"

namespace ORVIK::Extensions {

template <class Range>
bool IsEmpty(const Range& list) {
    return std::ranges::empty(list);
}

template <class Range>
bool IsNotEmpty(const Range& list) {
    return !IsEmpty(list);
}

/// Throws `std::out_of_range`.
template <class T>
std::vector<T> SubArray(const std::vector<T>& array, std::size_t offset, std::size_t length) {
    // The offset is checked first, so the subtraction can't wrap, as the sum of offset and length
    // could. With 5 elements, offset 3 and length 3 throws, while offset 5 and length 0 gives an
    // empty vector.
    if (offset > array.size() || length > array.size() - offset)
        throw std::out_of_range("the part is outside the array");
    const auto part = std::span(array).subspan(offset, length);
    return {part.begin(), part.end()};
}

/// A view of a range that leaves out each element whose key has come before. Every walk begins afresh.
template <std::ranges::view Source, class Selector>
class DistinctView {
public:
    // Points back at the view for its source and selector, so the view must outlive it and not
    // move. A copy of the iterator takes its own copy of the keys seen so far.
    class Iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = std::ranges::range_value_t<Source>;

        // The first element is never skipped, but its key has to be recorded before the walk goes
        // on.
        explicit Iterator(DistinctView& view) : view(&view), place(std::ranges::begin(view.source)) { SkipSeen(); }

        decltype(auto) operator*() const { return *place; }
        bool operator==(std::default_sentinel_t) const { return place == std::ranges::end(view->source); }
        void operator++(int) { ++*this; }
        Iterator& operator++() {
            ++place;
            SkipSeen();
            return *this;
        }

    private:
        // Stops at the first element whose key is new, and records that key. The end is tested
        // first, since there is no element to read there. The keys 3, 1, 3, 2 give 3, 1, 2.
        void SkipSeen() {
            while (*this != std::default_sentinel && !seen.insert(std::invoke(view->selector, *place)).second) ++place;
        }

        DistinctView* view;
        std::ranges::iterator_t<Source> place;
        // Keys are stored by value, without reference or const, and need a hash and an equality.
        std::unordered_set<std::remove_cvref_t<std::invoke_result_t<Selector&, const value_type&>>> seen;
    };

    DistinctView(Source source, Selector selector) : source(std::move(source)), selector(std::move(selector)) {}

    // Not const, because the iterator calls the selector through a pointer to a view it may
    // change.
    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    Source source;
    Selector selector;
};

template <std::ranges::viewable_range Range, class Selector>
auto DistinctBy(Range&& source, Selector keySelector) {
    // `std::views::all` refers to a named container, which must then outlive the view, and takes
    // over a temporary one.
    return DistinctView(std::views::all(std::forward<Range>(source)), std::move(keySelector));
}

}  // namespace ORVIK::Extensions

namespace ORVIK::MyObsoleteExtensions {

/// Adds a missing key. The default may be a function, which is called even when the key is there.
template <class Map, class Default>
[[deprecated("1.6.3: Use MyCollections.GetOrAdd instead")]] auto& GetOrDefault(Map& source,
                                                                               const typename Map::key_type& key,
                                                                               Default customDefault) {
    // Decided by type: whatever can be called without arguments is called, and its result is what
    // gets stored.
    if constexpr (std::invocable<Default>) {
        return MyCollections::GetOrAdd(source, key, customDefault());
    } else {
        return MyCollections::GetOrAdd(source, key, std::move(customDefault));
    }
}

}  // namespace ORVIK::MyObsoleteExtensions
