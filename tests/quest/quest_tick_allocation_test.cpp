// Counts every operator new of this program, to show that the quest driver's and the quest-flow manager's steady
// frames allocate nothing.
#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "quest/quest_world.h"

namespace {

std::atomic<size_t> gAllocations = 0;

}  // namespace

// Every form that does not take an alignment, so that none of them mixes with a sanitizer's own.
void* operator new(size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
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
namespace {

class QuestTickAllocation : public QuestWorld {
protected:
    QuestTickAllocation() : QuestWorld(30, 3) {}
};

TEST_F(QuestTickAllocation, WarmFramesOfTheDriverAndTheFlowManagerAllocateNothing) {
    ASSERT_EQ(Escorts(), 3);
    ASSERT_EQ(Points(), 30u);
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        Managers();
    }
    size_t allocations = 0;
    // Every cadence: the reached-point check each 20th frame, the escorts each 10th, the idle guide each 0.3 s.
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        const size_t before = gAllocations;
        Managers();
        allocations += gAllocations - before;
    }
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace kage
