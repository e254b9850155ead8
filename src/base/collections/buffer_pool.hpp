#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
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

    /// The parked arrays of one length, and the frame in which that length was last asked for.
    struct BufferPoolNode {
        int bufferLength = 0;
        std::int64_t lastUsedFrame = 0;
        std::list<std::unique_ptr<T[]>> bufferPool;
    };

    /// Orders nodes by their length: negative when `x` is the shorter.
    struct PoolNodeCompare {
        int operator()(const BufferPoolNode& x, const BufferPoolNode& y) const {
            return x.bufferLength - y.bufferLength;
        }
    };

    /// The shortest parked array of at least `minLength`, or else a new one of `desiredLength`.
    Buffer TakeAtLeast(int minLength, int desiredLength) {
        return TakeFrom(GetCachedBufferPoolNode(minLength, desiredLength, false));
    }

    Buffer TakeExactly(int length) { return TakeFrom(GetCachedBufferPoolNode(length, length, true)); }

    void RecycleBuffer(Buffer buffer) {
        if (buffer.items) AppendBufferNode(GetCachedBufferPoolNode(buffer.length, buffer.length, true), buffer);
    }

    /// Growing takes the first node from `minLength` up that holds an array; a strict search only the node of exactly
    /// `minLength`. Failing that, the node of `desiredLength`, made if need be.
    BufferPoolNode& GetCachedBufferPoolNode(int minLength, int desiredLength, bool bStrictLength) {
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

    static constexpr bool IsPowerOfTwo(int n) { return (n & (n - 1)) == 0; }

private:
    static constexpr std::int64_t collectCondition = 12000;

    static BufferPoolNode CreateNewNode(int bufferLen) {
        return {.bufferLength = bufferLen, .lastUsedFrame = engine::Time::FrameCount(), .bufferPool = {}};
    }

    /// Reuses a spare list node where there is one, so that parking allocates nothing.
    void AppendBufferNode(BufferPoolNode& node, Buffer& recyclingBuffer) {
        if (_invalidNode.empty()) {
            node.bufferPool.push_back(std::move(recyclingBuffer.items));
            return;
        }
        node.bufferPool.splice(node.bufferPool.end(), _invalidNode, std::prev(_invalidNode.end()));
        node.bufferPool.back() = std::move(recyclingBuffer.items);
    }

    static BufferPoolNode& Used(BufferPoolNode& node, std::int64_t frame) {
        node.lastUsedFrame = frame;
        return node;
    }

    /// The list node that held the array is kept, empty, for the next array to be parked.
    Buffer TakeFrom(BufferPoolNode& node) {
        auto& parked = node.bufferPool;
        if (parked.empty())
            return {std::make_unique<T[]>(static_cast<std::size_t>(node.bufferLength)), node.bufferLength};
        Buffer buffer{std::move(parked.front()), node.bufferLength};
        _invalidNode.splice(_invalidNode.end(), parked, parked.begin());
        return buffer;
    }

    BufferPoolNode* LowerBound(int length) {
        cachedSerchNode.bufferLength = length;
        return std::lower_bound(
            _bufferMap.begin(), _bufferMap.end(), cachedSerchNode,
            [this](const BufferPoolNode& x, const BufferPoolNode& y) { return poolCompare(x, y) < 0; });
    }

    /// Looks at one length in a frame.
    void CleanOldBuffer() {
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

    /// By ascending length.
    BufferPoolNodeList<BufferPoolNode> _bufferMap;
    /// Spare list nodes, without an array.
    std::list<std::unique_ptr<T[]>> _invalidNode;
    /// The key of every search of `_bufferMap`, and its order.
    BufferPoolNode cachedSerchNode;
    PoolNodeCompare poolCompare;
    int collectIndex = 0;
    std::int64_t lastCleanFrame = 0;
};

}  // namespace OVFramework
