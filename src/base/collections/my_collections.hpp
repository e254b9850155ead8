#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

namespace ORVIK {

/// What the helpers share.
struct MyCommonConstants {
    /// The source of the doubles that weighted picks and samples draw. It is the engine's generator, so that a seed
    /// still replays a game.
    static engine::RandomGenerator& SystemRandom() { return engine::Random(); }
};

}  // namespace ORVIK

/// Helpers over any range. What is random draws from the game's shared generator, so that a seed repeats it. A search
/// that finds nothing gives -1.
namespace ORVIK::MyCollections {

namespace detail {

template <class Range>
decltype(auto) ElementAt(Range& range, int index) {
    if (index < 0 || index >= std::ranges::distance(range)) throw std::out_of_range("there is no such element");
    return *std::ranges::next(std::ranges::begin(range), index);
}

inline bool CheckIndex(int index, std::ptrdiff_t limit) {
    if (index < 0) engine::LogError("Index is less than zero. Array is not modified");
    if (index >= limit) engine::LogError("Index exceeds array length. Array is not modified");
    return index >= 0 && index < limit;
}

template <class Range, class Selector, class Beats>
std::ranges::range_value_t<Range> LastBest(const Range& source, Selector selector, Beats beats, const char* complaint) {
    if (std::ranges::empty(source)) {
        engine::LogError(complaint);
        return {};
    }
    auto best = std::ranges::begin(source);
    for (auto next = best; ++next != std::ranges::end(source);) {
        if (!beats(std::invoke(selector, *best), std::invoke(selector, *next))) best = next;
    }
    return *best;
}

}  // namespace detail

template <class Range>
bool IsNullOrEmpty(const Range& collection) {
    return std::ranges::empty(collection);
}

template <class Range>
bool NotNullOrEmpty(const Range& collection) {
    return !IsNullOrEmpty(collection);
}

/// These two give a changed copy, or for a bad index, which is logged, an unchanged one.
template <class T>
std::vector<T> RemoveAt(std::vector<T> array, int index) {
    if (detail::CheckIndex(index, std::ssize(array))) array.erase(array.begin() + index);
    return array;
}

template <class T>
std::vector<T> InsertAt(std::vector<T> array, int index) {
    if (detail::CheckIndex(index, std::ssize(array) + 1)) array.emplace(array.begin() + index);
    return array;
}

template <class Range>
int NextIndexInCircle(const Range& array, int desiredPosition) {
    const auto length = static_cast<int>(std::ranges::size(array));
    if (length > 0) return (desiredPosition % length + length) % length;
    engine::LogError("NextIndexInCircle Caused: source array is null or empty");
    return -1;
}

template <class Range, class Predicate>
int FirstIndex(const Range& source, Predicate predicate) {
    const auto found = std::ranges::find_if(source, predicate);
    return found == std::ranges::end(source) ? -1 : static_cast<int>(std::distance(std::ranges::begin(source), found));
}

template <class Range, class Predicate>
int LastIndex(const Range& source, Predicate predicate) {
    const int fromEnd = FirstIndex(source | std::views::reverse, predicate);
    return fromEnd < 0 ? -1 : static_cast<int>(std::ranges::size(source)) - 1 - fromEnd;
}

template <class Range, class T>
int IndexOfItem(const Range& collection, const T& item) {
    return FirstIndex(collection, [&](const auto& element) { return element == item; });
}

/// As many elements, and each of the first in the second; how often doesn't count.
template <class First, class Second>
bool ContentsMatch(const First& first, const Second& second) {
    return std::ranges::distance(first) == std::ranges::distance(second) &&
           std::ranges::all_of(first, [&](const auto& element) { return IndexOfItem(second, element) >= 0; });
}

template <class Map, class Range>
bool ContentsMatchKeys(const Map& source, const Range& check) {
    return ContentsMatch(source | std::views::keys, check);
}

template <class Map, class Range>
bool ContentsMatchValues(const Map& source, const Range& check) {
    return ContentsMatch(source | std::views::values, check);
}

template <class Map>
auto& GetOrAdd(Map& source, const typename Map::key_type& key, typename Map::mapped_type value) {
    source.try_emplace(key, std::move(value));
    return source.at(key);
}

/// The factory runs only for a missing key.
template <class Map, class... Argument, std::invocable<const typename Map::key_type&, Argument...> Factory>
auto& GetOrAdd(Map& source, const typename Map::key_type& key, Factory valueFactory, Argument&&... factoryArgument) {
    if (!source.contains(key))
        source.insert_or_assign(key, valueFactory(key, std::forward<Argument>(factoryArgument)...));
    return source.at(key);
}

/// The function takes the element, and its index if it likes.
template <class Range, class Function>
Range& ForEach(Range& source, Function function) {
    for (int index = 0; auto&& element : source) {
        if constexpr (std::invocable<Function&, decltype(element), int>) {
            function(element, index++);
        } else {
            function(element);
        }
    }
    return source;
}

template <class Range, class Factory>
Range& FillBy(Range& source, Factory valueFactory) {
    return ForEach(source, [&](auto& element, int index) { element = valueFactory(index); });
}

/// Of equals, these two give the last. An empty range is logged, and gives the default value.
template <class Range, class Selector>
auto MaxBy(const Range& source, Selector selector) {
    return detail::LastBest(source, selector, std::greater(), "MaxBy Caused: source collection is null or empty");
}

template <class Range, class Selector>
auto MinBy(const Range& source, Selector selector) {
    return detail::LastBest(source, selector, std::less(), "MinBy Caused: source collection is null or empty");
}

template <class T>
auto SingleToEnumerable(T source) {
    return std::views::single(std::move(source));
}

/// Throws `std::out_of_range` for an empty range.
template <class Range>
std::ranges::range_value_t<Range> GetRandom(const Range& collection) {
    return detail::ElementAt(collection,
                             engine::Random().Range(0, static_cast<int>(std::ranges::distance(collection))));
}

/// A negative weight counts as 0. Gives -1 unless the weights add up to something positive and finite.
template <class Range, class Selector>
int GetWeightedRandomIndex(const Range& source, Selector weightSelector) {
    const auto weightOf = [&](const auto& element) {
        return std::max<double>(std::invoke(weightSelector, element), 0);
    };
    double total = 0;
    for (const auto& element : source) total += weightOf(element);
    const double roll = MyCommonConstants::SystemRandom().NextDouble() * total;
    double sum = 0;
    return FirstIndex(source, [&](const auto& element) { return (sum += weightOf(element)) > roll; });
}

/// Throws `std::out_of_range` where the index would be -1.
template <class Range, class Selector>
std::ranges::range_value_t<Range> GetWeightedRandom(const Range& source, Selector weightSelector) {
    return detail::ElementAt(source, GetWeightedRandomIndex(source, weightSelector));
}

/// That many elements from different places, in their order. Throws `std::out_of_range`.
template <class Range>
auto ExclusiveSample(const Range& source, int sampleNumber) {
    auto left = std::ranges::ssize(source);
    if (sampleNumber < 0 || sampleNumber > left) {
        throw std::out_of_range("Cannot sample more elements than what the source collection contains");
    }
    std::vector<std::ranges::range_value_t<Range>> sample;
    for (auto next = std::ranges::begin(source); std::ssize(sample) < sampleNumber; ++next, --left) {
        const auto wanted = static_cast<double>(sampleNumber - std::ssize(sample));
        if (MyCommonConstants::SystemRandom().NextDouble() < wanted / static_cast<double>(left))
            sample.push_back(*next);
    }
    return sample;
}

template <std::ranges::random_access_range Range>
Range& SwapInPlace(Range& source, int index1, int index2) {
    std::ranges::swap(detail::ElementAt(source, index1), detail::ElementAt(source, index2));
    return source;
}

template <std::ranges::random_access_range Range>
Range& Shuffle(Range& source) {
    const auto count = static_cast<int>(std::ranges::size(source));
    for (int i = 0; i + 1 < count; ++i) SwapInPlace(source, i, engine::Random().Range(i, count));
    return source;
}

}  // namespace ORVIK::MyCollections
