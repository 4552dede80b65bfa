/*
 * Replaces the global new and delete operators without alignment by malloc and free, and counts
 * the calls of new in one counter. The array forms forward to the single ones, so each call counts
 * once.
 */
#include "support/counting/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic because any thread may allocate; relaxed order is enough for a tally that guards no other
// memory.
std::atomic<size_t> gAllocations = 0;

}  // namespace

// Every form that does not take an alignment, so that none of them mixes with a sanitizer's own.
void* operator new(size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for a size of 0, which would look like a failure, so at least one
    // byte is requested.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace kage {

size_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

}  // namespace kage
