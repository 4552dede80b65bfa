// The quest driver's and the quest-flow manager's steady frames allocate nothing, counted over every operator new of
// this program.
#include <gtest/gtest.h>

#include "quest/quest_world.h"
#include "support/counting/allocation_count.h"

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
        const size_t before = AllocationCount();
        Managers();
        allocations += AllocationCount() - before;
    }
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace kage
