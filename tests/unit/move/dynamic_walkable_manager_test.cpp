/*
 * Checks the grid of one-metre cells that units block for walking. SetDynamicCollisionSize fills a
 * unit's key list with the cells it holds, CancelDynamicCollision frees one key, and
 * IsValidForDynamicWalk asks about the cell under a position.
 */
#include "unit/move/dynamic_walkable_manager.h"

#include <gtest/gtest.h>

namespace kage {
namespace {

class DynamicWalkableTest : public testing::Test {
protected:
    // The manager is a shared instance, so cells left blocked would carry over into the next test.
    ~DynamicWalkableTest() override { mCells->Clear(); }

    Ref<DynamicWalkableManager> mCells = DynamicWalkableManager::Instance();
};

TEST_F(DynamicWalkableTest, AUnitHoldsTheSquareAroundItRowByRow) {
    List<int> keys = {1, 2};
    mCells->SetDynamicCollisionSize({10.5f, 0, -3.2f}, keys, 1);
    ASSERT_EQ(keys.Count(), 9);
    // Coordinates round down and shift by 480: x 10.5 gives 490 and z -3.2 gives 476. Size 1
    // starts one cell lower on both axes, and z runs fastest.
    EXPECT_EQ(keys[0], 489 * 10000 + 475);
    EXPECT_EQ(keys[1], 489 * 10000 + 476);
    EXPECT_EQ(keys[3], 490 * 10000 + 475);
    EXPECT_EQ(keys[8], 491 * 10000 + 477);
    EXPECT_FALSE(mCells->IsValidForDynamicWalk({11.9f, 0, -2.1f}));
    EXPECT_TRUE(mCells->IsValidForDynamicWalk({12, 0, -2.1f}));

    mCells->SetDynamicCollisionSize({0, 0, 0}, keys, 0);
    EXPECT_EQ(keys, (List<int>{480 * 10000 + 480}));
    mCells->SetDynamicCollisionSize({0, 0, 0}, keys, -1);
    EXPECT_TRUE(keys.IsEmpty());
    // Far and broken positions still give keys, and disturb no one.
    EXPECT_TRUE(mCells->IsValidForDynamicWalk({NAN, 0, 1e30f}));
}

TEST_F(DynamicWalkableTest, OneReleaseFreesACellThatTwoHold) {
    List<int> first;
    List<int> second;
    mCells->SetDynamicCollisionSize({0.5f, 0, 0.5f}, first, 0);
    mCells->SetDynamicCollisionSize({0.5f, 0, 0.5f}, second, 1);
    for (const int key : first) mCells->CancelDynamicCollision(key);
    // Holders of a cell are not counted, so the second unit's square loses its centre here and
    // keeps its other eight cells.
    EXPECT_TRUE(mCells->IsValidForDynamicWalk({0.5f, 0, 0.5f}));
    EXPECT_FALSE(mCells->IsValidForDynamicWalk({1.5f, 0, 0.5f}));

    const int count = mCells->mDynamicBlockDic.Count();
    mCells->CancelDynamicCollision(12345);
    EXPECT_EQ(mCells->mDynamicBlockDic.Count(), count);
    mCells->Clear();
    EXPECT_TRUE(mCells->IsValidForDynamicWalk({1.5f, 0, 0.5f}));
}

}  // namespace
}  // namespace kage
