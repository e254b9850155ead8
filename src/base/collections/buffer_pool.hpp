#pragma once

#include <algorithm>
#include <memory>

namespace OVFramework {

/// The least of growable arrays, which keeps the pool's index of lengths: it doubles when full, from four places.
template <class T>
class BufferPoolNodeList {
public:
    int Count() const { return size; }
    T* begin() { return buffer.get(); }
    T* end() { return buffer.get() + size; }
    T& operator[](int index) { return buffer[static_cast<std::size_t>(index)]; }

    BufferPoolNodeList() = default;
    /// A copy keeps its own array; it is how the pool's index is given its first, empty value back at a reset.
    BufferPoolNodeList(const BufferPoolNodeList& other) { *this = other; }
    BufferPoolNodeList& operator=(const BufferPoolNodeList& other) {
        if (this == &other) return *this;
        buffer = other.capacity == 0 ? nullptr : std::make_unique<T[]>(static_cast<std::size_t>(other.capacity));
        std::copy(other.buffer.get(), other.buffer.get() + other.size, buffer.get());
        size = other.size;
        capacity = other.capacity;
        return *this;
    }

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

}  // namespace OVFramework
