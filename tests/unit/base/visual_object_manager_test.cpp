/*
 * Checks a pool of scene objects that hand out numbered holders for units. A test takes holders
 * with CreateVisualObject, gives them back by index through DeleteVisualObject, and reads the
 * pool's lists to see what stayed.
 */
#include "unit/base/visual_object_manager.h"

#include <gtest/gtest.h>

#include "unit/base/unit_fixture.h"

namespace kage {
namespace {

class HolderPool : public UnitTest {
protected:
    // The pool member is spawned before this body runs, so the step gives it a frame before a test
    // looks at its holders.
    HolderPool() { Step(); }

    const Ref<VisualObjectManager> mPool = Spawn<VisualObjectManager>("Pool");
};

TEST_F(HolderPool, MakesThreeHundredNumberedHoldersAndNoMore) {
    ASSERT_EQ(mPool->mVisualObjects.Count(), 300);
    EXPECT_EQ(mPool->mVisualObjects[0]->mVisualObject->Name(), "1");
    // Lookup is by number, counted from 1, so list entry 0 is holder 1 and 301 finds nothing.
    EXPECT_EQ(mPool->FindVisualObject(300)->mVisualObject->Name(), "300");
    EXPECT_FALSE(mPool->FindVisualObject(301));
    for (int taken = 0; taken < 300; ++taken) ASSERT_TRUE(mPool->CreateVisualObject({}, 0));
    EXPECT_FALSE(mPool->CreateVisualObject({}, 0));
}

TEST_F(HolderPool, AReleasedHolderComesBareAndFirstInOrder) {
    const Shared<VisualObject> first = mPool->CreateVisualObject({}, 0);
    const Shared<VisualObject> second = mPool->CreateVisualObject({}, 0);
    const Ref<IUnitObject> unit = first->mVisualObject->AddComponent<IUnitObject>();
    // Deleting strips the unit at once, with no frame in between.
    mPool->DeleteVisualObject(first->mIndex);
    EXPECT_FALSE(unit);
    EXPECT_FALSE(first->mActive());
    EXPECT_FALSE(first->mVisualObject->GetComponent<IUnitObject>());
    // The freed holder 1 comes before holders 3 to 300, which were not taken yet.
    EXPECT_EQ(mPool->CreateVisualObject({}, 0), first);
    EXPECT_TRUE(second->mActive());
}

TEST_F(HolderPool, AClientLocalHolderIsDestroyedOnce) {
    auto local = MakeShared<VisualObject>();
    local->mVisualObject = SceneObject::Create("Local");
    // One past the pool's last number, so this index is found among the client's own holders,
    // whose object is destroyed instead of being kept for reuse.
    local->mIndex = 301;
    mPool->mClictCreatVisualObjects.Add(local);
    mPool->DeleteVisualObject(301);
    EXPECT_FALSE(local->mVisualObject);
    mPool->DeleteVisualObject(301);
    mPool->DeleteVisualObject(999);
    EXPECT_EQ(mPool->mVisualObjects.Count(), 300);
}

TEST_F(HolderPool, ClearingDestroysThePoolForGood) {
    const Ref<SceneObject> holder = mPool->mVisualObjects[0]->mVisualObject;
    mPool->ClearVisualObject();
    EXPECT_FALSE(holder);
    EXPECT_FALSE(mPool->CreateVisualObject({}, 0));
    EXPECT_FALSE(mPool->FindVisualObject(1));
}

}  // namespace
}  // namespace kage
