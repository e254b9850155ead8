#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/collections/buffer_pool.hpp"
#include "engine/core/global.hpp"

namespace OVFramework {

/// A list whose arrays come from a pool that all lists of `T` share, so that growing, trimming and releasing soon
/// allocate nothing. A list that ends without `Release` frees its array instead.
template <class T>
class BetterList {
public:
    /// Reads the size at every step, so a walk sees what is added and removed meanwhile.
    struct Iterator {
        T& operator*() const { return (*list)[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= list->size; }

        BetterList* list;
        int index;
    };

    BetterList() = default;
    BetterList(BetterList&& other) noexcept
        : buffer(std::exchange(other.buffer, {})), size(std::exchange(other.size, 0)) {}

    int Size() const { return size; }
    int Capacity() const { return buffer.length; }
    Iterator begin() { return {this, 0}; }
    Iterator GetEnumerator() { return begin(); }
    std::default_sentinel_t end() const { return {}; }

    /// Checked against the capacity only: beyond the size lies whatever was last written there.
    T& operator[](int index) {
        if (index < 0 || index >= Capacity()) throw std::out_of_range("the index is outside the list's array");
        return buffer.items[index];
    }

    void Reserve(int capacity) {
        if (Capacity() == 0 || Capacity() < capacity) ResizeBuffer(true, capacity);
    }

    /// Keeps the array.
    void Clear() { size = 0; }

    void Release() {
        Clear();
        RecycleBuffer(std::exchange(buffer, {}));
    }

    /// Moves to an array of exactly the size.
    void Trim() {
        if (size <= 0) return Release();
        if (size < Capacity()) ResizeBuffer(false, size);
    }

    /// The list's own array, after a trim.
    std::span<T> ToArray() {
        Trim();
        return Items();
    }

    void Add(T item) {
        Reserve(size + 1);
        buffer.items[size++] = std::move(item);
    }

    /// An index outside the list appends.
    void Insert(int index, T item) {
        Add(std::move(item));
        if (index >= 0 && index < size) std::rotate(Items().begin() + index, Items().end() - 1, Items().end());
    }

    void AddRange(std::span<const T> collection, int rangeCount) { InsertRange(size, 0, collection, rangeCount); }
    void InsertRange(int index, std::span<const T> collection, int rangeCount) {
        InsertRange(index, 0, collection, rangeCount);
    }

    /// Throws `std::out_of_range`, before anything has changed, when `index` or `collectionStartIndex` lies beyond this
    /// list's size or the range beyond the collection's end.
    void InsertRange(int index, int collectionStartIndex, std::span<const T> collection, int rangeCount) {
        const int count = std::min(static_cast<int>(collection.size()), rangeCount);
        if (index < 0 || index > size || collectionStartIndex < 0 || collectionStartIndex > size ||
            collectionStartIndex + count > std::ssize(collection)) {
            throw std::out_of_range("the range doesn't fit");
        }
        if (count <= 0) return;
        const auto range = collection.subspan(static_cast<std::size_t>(collectionStartIndex), count);
        // The range may lie in this list's own array, whose elements growing moves away.
        const T* const own = buffer.items.get();
        if (own && range.data() < own + Capacity() && own < range.data() + count) {
            const std::vector<T> copy(range.begin(), range.end());
            return InsertRange(index, 0, copy, count);
        }
        Reserve(size + count);
        std::ranges::copy(range, buffer.items.get() + size);
        size += count;
        std::rotate(Items().begin() + index, Items().end() - count, Items().end());
    }

    /// -1 when it isn't there.
    int IndexOf(const T& item) const {
        const auto index = static_cast<int>(std::ranges::find(Items(), item) - Items().begin());
        return index < size ? index : -1;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }

    /// An index outside the list does nothing.
    void RemoveAt(int index) {
        if (index < 0 || index >= size) return;
        std::shift_left(Items().begin() + index, Items().end(), 1);
        Pop();
    }

    /// The default value for an empty list.
    T Pop() { return size > 0 ? std::exchange(buffer.items[--size], T()) : T(); }

    /// Stable, and in place. The comparer gives a positive number when its left belongs after its right.
    /// Positive when `left` goes after `right`.
    using CompareFunc = std::function<int(const T& left, const T& right)>;

    /// A bubble sort, so equal elements keep their order. Each pass starts just before the first pair that it found in
    /// order ahead of its first swap.
    void Sort(const CompareFunc& comparer) {
        int start = 0;
        const int max = size - 1;
        for (bool changed = true; changed;) {
            changed = false;
            for (int i = start; i < max; ++i) {
                if (comparer(buffer.items[i], buffer.items[i + 1]) > 0) {
                    std::swap(buffer.items[i], buffer.items[i + 1]);
                    changed = true;
                } else if (!changed) {
                    start = std::max(i - 1, 0);
                }
            }
        }
    }

    /// The pool's node of one array length and its order, shared by every list of `T`.
    using BufferPoolNode = typename BufferPool<T>::BufferPoolNode;
    using PoolNodeCompare = typename BufferPool<T>::PoolNodeCompare;

private:
    using Buffer = typename BufferPool<T>::Buffer;

    static constexpr int SmallestCapacity = 32;

    static BufferPool<T>& Pool() { return engine::Global<BufferPool<T>>(); }

    std::span<T> Items() const { return {buffer.items.get(), static_cast<std::size_t>(size)}; }

    /// Growing takes any parked array from `min` up, or else a new one of twice the length; trimming one of exactly
    /// `min`.
    void ResizeBuffer(bool bExpand, int min) {
        if (!bExpand) return MoveTo(Pool().TakeExactly(min));
        const int doubled = std::max(2 * Capacity(), SmallestCapacity);
        const int desired = doubled >= min ? doubled : std::max(min, SmallestCapacity) * 2 / 64 * 64;
        MoveTo(Pool().TakeAtLeast(std::max({Capacity() + 1, SmallestCapacity, min}), desired));
    }

    static void RecycleBuffer(Buffer dirtyBuffer) { Pool().RecycleBuffer(std::move(dirtyBuffer)); }

    void MoveTo(Buffer next) {
        std::ranges::move(Items(), next.items.get());
        RecycleBuffer(std::exchange(buffer, std::move(next)));
    }

    Buffer buffer;
    int size = 0;
};

}  // namespace OVFramework
