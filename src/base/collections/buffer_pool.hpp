#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/clock.hpp"

namespace OVFramework {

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
        int length;
        std::int64_t lastUsedFrame;
        std::vector<std::unique_ptr<T[]>> parked;
    };

    auto LowerBound(int length) { return std::ranges::lower_bound(nodes, length, {}, &Node::length); }

    Node& Use(int length) {
        CleanOldBuffer();
        auto node = LowerBound(length);
        if (node == nodes.end() || node->length != length) node = nodes.insert(node, {length});
        node->lastUsedFrame = engine::Time::FrameCount();
        return *node;
    }

    /// Looks at one length in a frame.
    void CleanOldBuffer() {
        const std::int64_t frame = engine::Time::FrameCount();
        if (nodes.empty() || std::exchange(lastCleanFrame, frame) == frame) return;
        if (collectIndex >= nodes.size()) collectIndex = 0;
        Node& node = nodes[collectIndex++];
        if (std::has_single_bit(static_cast<unsigned>(node.length))) return;
        if (frame - node.lastUsedFrame >= IdleFramesUntilDropped) node.parked.clear();
    }

    /// By ascending length.
    std::vector<Node> nodes;
    std::size_t collectIndex = 0;
    std::int64_t lastCleanFrame = 0;
};

}  // namespace OVFramework
