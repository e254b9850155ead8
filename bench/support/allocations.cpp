/*
 * Replaces the global allocation operators with ones that count each request on the calling thread
 * and then use the C heap. Releasing isn't counted, so the number only grows.
 */
#include "support/allocations.hpp"

#include <cstdlib>
#include <new>

namespace {

// One counter per thread, so it needs no lock and other threads' work doesn't show in it.
thread_local std::uint64_t allocations = 0;

void* Allocate(std::size_t size) {
    ++allocations;
    // malloc may answer a size of 0 with null, which would look like exhausted memory, so one byte
    // is asked for.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    // For example, 20 bytes aligned to 16 become (20 + 15) / 16 * 16 = 32.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Read it before and after a piece of work; the difference is that work's allocations.
std::uint64_t bench::Allocations() {
    return allocations;
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
// free takes memory from aligned_alloc as well as from malloc, so the alignment isn't needed here.
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
