#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/clock.hpp"

namespace OVFramework {

/// The least of growable arrays, which keeps the pool's index of lengths: it doubles when full, from four places.
template <class T>
class BufferPoolNodeList {
public:
    int Count() const { return size; }
    T* begin() { return buffer.get(); }
    T* end() { return buffer.get() + size; }
    T& operator[](int index) { return buffer[static_cast<std::size_t>(index)]; }

    void Add(T item) {
        if (size == capacity) EnsureCapacity();
        buffer[static_cast<std::size_t>(size++)] = std::move(item);
    }

    /// An index outside the list appends.
    void Insert(int index, T item) {
        if (index < 0 || index >= size) return Add(std::move(item));
        if (size == capacity) EnsureCapacity();
        std::move_backward(begin() + index, end(), end() + 1);
        buffer[static_cast<std::size_t>(index)] = std::move(item);
        ++size;
    }

    /// Twice the room, or room for four to begin with.
    void EnsureCapacity() {
        const int grown = capacity == 0 ? 4 : 2 * capacity;
        auto larger = std::make_unique<T[]>(static_cast<std::size_t>(grown));
        std::move(begin(), end(), larger.get());
        buffer = std::move(larger);
        capacity = grown;
    }

    int Capacity() const { return capacity; }

private:
    std::unique_ptr<T[]> buffer;
    int size = 0;
    int capacity = 0;
};

/// Parks the arrays of `BetterList`s by their length. They aren't wiped. Those whose length is no power of two are
/// dropped after long disuse. Main thread only.
template <class T>
class BufferPool {
public:
    /// An array lent out, with the length it was made for.
    struct Buffer {
        std::unique_ptr<T[]> items;
        int length = 0;
    };

    /// The shortest parked array of at least `minLength`, or else a new one of `desiredLength`.
    Buffer TakeAtLeast(int minLength, int desiredLength) {
        CleanOldBuffer();
        const auto stocked =
            std::find_if(LowerBound(minLength), nodes.end(), [](auto& node) { return !node.parked.empty(); });
        return TakeExactly(stocked == nodes.end() ? desiredLength : stocked->length);
    }

    Buffer TakeExactly(int length) {
        auto& parked = Use(length).parked;
        if (parked.empty()) return {std::make_unique<T[]>(static_cast<std::size_t>(length)), length};
        Buffer buffer{std::move(parked.front()), length};
        parked.erase(parked.begin());
        return buffer;
    }

    void Recycle(Buffer buffer) {
        if (buffer.items) Use(buffer.length).parked.push_back(std::move(buffer.items));
    }

private:
    static constexpr std::int64_t IdleFramesUntilDropped = 12000;

    /// The parked arrays of one length, and the frame in which that length was last asked for.
    struct Node {
        int length = 0;
        std::int64_t lastUsedFrame = 0;
        std::vector<std::unique_ptr<T[]>> parked;
    };

    auto LowerBound(int length) { return std::ranges::lower_bound(nodes, length, {}, &Node::length); }

    Node& Use(int length) {
        CleanOldBuffer();
        auto node = LowerBound(length);
        if (node == nodes.end() || node->length != length) {
            const auto at = static_cast<int>(node - nodes.begin());
            nodes.Insert(at, {length});
            node = nodes.begin() + at;
        }
        node->lastUsedFrame = engine::Time::FrameCount();
        return *node;
    }

    /// Looks at one length in a frame.
    void CleanOldBuffer() {
        const std::int64_t frame = engine::Time::FrameCount();
        if (nodes.Count() == 0 || std::exchange(lastCleanFrame, frame) == frame) return;
        if (collectIndex >= nodes.Count()) collectIndex = 0;
        Node& node = nodes[collectIndex++];
        if (std::has_single_bit(static_cast<unsigned>(node.length))) return;
        if (frame - node.lastUsedFrame >= IdleFramesUntilDropped) node.parked.clear();
    }

    /// By ascending length.
    BufferPoolNodeList<Node> nodes;
    int collectIndex = 0;
    std::int64_t lastCleanFrame = 0;
};

}  // namespace OVFramework
