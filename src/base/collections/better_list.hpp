#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/collections/buffer_pool.hpp"
#include "engine/core/clock.hpp"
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
    int Capacity() const { return static_cast<int>(buffer.size()); }
    Iterator begin() { return {this, 0}; }
    Iterator GetEnumerator() { return begin(); }
    std::default_sentinel_t end() const { return {}; }

    /// Checked against the capacity only: beyond the size lies whatever was last written there.
    T& operator[](int index) {
        if (index < 0 || index >= Capacity()) throw std::out_of_range("the index is outside the list's array");
        return buffer[static_cast<std::size_t>(index)];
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
        if (Capacity() == 0 || size == Capacity()) ResizeBuffer(true, 1);
        buffer[static_cast<std::size_t>(size++)] = std::move(item);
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
        const T* const own = buffer.data();
        if (own && range.data() < own + Capacity() && own < range.data() + count) {
            const std::vector<T> copy(range.begin(), range.end());
            return InsertRange(index, 0, copy, count);
        }
        Reserve(size + count);
        std::ranges::copy(range, buffer.begin() + size);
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
    T Pop() { return size > 0 ? std::exchange(buffer[static_cast<std::size_t>(--size)], T()) : T(); }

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
                auto& left = buffer[static_cast<std::size_t>(i)];
                auto& right = buffer[static_cast<std::size_t>(i + 1)];
                if (comparer(left, right) > 0) {
                    std::swap(left, right);
                    changed = true;
                } else if (!changed) {
                    start = std::max(i - 1, 0);
                }
            }
        }
    }

    /// The parked arrays of one length, and the frame in which that length was last asked for.
    struct BufferPoolNode {
        int bufferLength = 0;
        std::int64_t lastUsedFrame = 0;
        std::list<std::vector<T>> bufferPool;
    };

    /// Orders nodes by their length: negative when `x` is the shorter.
    struct PoolNodeCompare {
        int operator()(const BufferPoolNode& x, const BufferPoolNode& y) const {
            return x.bufferLength - y.bufferLength;
        }
    };

    static constexpr bool IsPowerOfTwo(int n) { return (n & (n - 1)) == 0; }

private:
    static constexpr int SmallestCapacity = 32;

    std::span<T> Items() { return {buffer.data(), static_cast<std::size_t>(size)}; }
    std::span<const T> Items() const { return {buffer.data(), static_cast<std::size_t>(size)}; }

    /// Growing takes any parked array from `min` up, or else a new one of twice the length; trimming one of exactly
    /// `min`.
    void ResizeBuffer(bool bExpand, int min) {
        int minLength = min;
        int desiredLength = min;
        if (bExpand) {
            const int doubled = std::max(2 * Capacity(), SmallestCapacity);
            minLength = std::max({Capacity() + 1, SmallestCapacity, min});
            desiredLength = doubled >= min ? doubled : std::max(min, SmallestCapacity) * 2 / 64 * 64;
        }
        auto& parked = GetCachedBufferPoolNode(minLength, desiredLength, !bExpand).bufferPool;
        std::vector<T> next;
        if (parked.empty()) {
            next.resize(static_cast<std::size_t>(desiredLength));
        } else {
            // The list node that held the array is kept, empty, for the next array to be parked.
            next = std::move(parked.front());
            _invalidNode.splice(_invalidNode.end(), parked, parked.begin());
        }
        std::ranges::move(Items(), next.begin());
        RecycleBuffer(std::exchange(buffer, std::move(next)));
    }

    /// Arrays aren't wiped.
    static void RecycleBuffer(std::vector<T> dirtyBuffer) {
        if (dirtyBuffer.empty()) return;
        const int length = static_cast<int>(dirtyBuffer.size());
        AppendBufferNode(GetCachedBufferPoolNode(length, length, true).bufferPool, std::move(dirtyBuffer));
    }

    /// Growing takes the first node from `minLength` up that holds an array; a strict search only the node of exactly
    /// `minLength`. Failing that, the node of `desiredLength`, made if need be.
    static BufferPoolNode& GetCachedBufferPoolNode(int minLength, int desiredLength, bool bStrictLength) {
        // Naming the flag here makes its initialiser run for every element type that uses the pool.
        static_cast<void>(poolResets);
        CleanOldBuffer();
        const std::int64_t frame = engine::Time::FrameCount();
        auto node = LowerBound(minLength);
        if (bStrictLength) {
            if (node != _bufferMap.end() && node->bufferLength == minLength) return Used(*node, frame);
        } else {
            node = std::find_if(node, _bufferMap.end(), [](auto& each) { return !each.bufferPool.empty(); });
            if (node != _bufferMap.end()) return Used(*node, frame);
        }
        node = LowerBound(desiredLength);
        if (node != _bufferMap.end() && node->bufferLength == desiredLength) return Used(*node, frame);
        const auto at = static_cast<int>(node - _bufferMap.begin());
        _bufferMap.Insert(at, CreateNewNode(desiredLength));
        return Used(_bufferMap[at], frame);
    }

    /// Reuses a spare list node where there is one, so that parking allocates nothing.
    static void AppendBufferNode(std::list<std::vector<T>>& bufferPool, std::vector<T> recyclingBuffer) {
        if (_invalidNode.empty()) {
            bufferPool.push_back(std::move(recyclingBuffer));
            return;
        }
        bufferPool.splice(bufferPool.end(), _invalidNode, std::prev(_invalidNode.end()));
        bufferPool.back() = std::move(recyclingBuffer);
    }

    static BufferPoolNode CreateNewNode(int bufferLen) {
        return {.bufferLength = bufferLen, .lastUsedFrame = engine::Time::FrameCount(), .bufferPool = {}};
    }

    static BufferPoolNode& Used(BufferPoolNode& node, std::int64_t frame) {
        node.lastUsedFrame = frame;
        return node;
    }

    static BufferPoolNode* LowerBound(int length) {
        cachedSerchNode.bufferLength = length;
        return std::lower_bound(_bufferMap.begin(), _bufferMap.end(), cachedSerchNode,
                                [](const BufferPoolNode& x, const BufferPoolNode& y) { return poolCompare(x, y) < 0; });
    }

    /// Looks at one length in a frame.
    static void CleanOldBuffer() {
        const std::int64_t frame = engine::Time::FrameCount();
        if (_bufferMap.Count() == 0 || std::exchange(lastCleanFrame, frame) == frame) return;
        if (collectIndex >= _bufferMap.Count()) collectIndex = 0;
        BufferPoolNode& node = _bufferMap[collectIndex++];
        if (IsPowerOfTwo(node.bufferLength)) return;
        if (frame - node.lastUsedFrame >= collectCondition) {
            node.lastUsedFrame = frame;
            node.bufferPool.clear();
        }
    }

    /// The pool, shared by every list of `T`: its nodes by ascending length. Main thread only.
    static inline BufferPoolNodeList<BufferPoolNode> _bufferMap;
    /// Spare list nodes, without an array.
    static inline std::list<std::vector<T>> _invalidNode;
    /// The key of every search of `_bufferMap`, and its order.
    static inline BufferPoolNode cachedSerchNode;
    static inline PoolNodeCompare poolCompare;
    static inline int collectIndex = 0;
    static inline std::int64_t lastCleanFrame = 0;
    /// Frames without use after which a length's arrays are dropped.
    static inline int collectCondition = 12000;
    [[maybe_unused]] static inline const bool poolResets =
        engine::ResetsWithGlobals(_bufferMap) && engine::ResetsWithGlobals(_invalidNode) &&
        engine::ResetsWithGlobals(cachedSerchNode) && engine::ResetsWithGlobals(collectIndex) &&
        engine::ResetsWithGlobals(lastCleanFrame) && engine::ResetsWithGlobals(collectCondition);

    /// Its length is the capacity; empty when the list has no array.
    std::vector<T> buffer;
    int size = 0;
};

}  // namespace OVFramework
