/*
 * Checks how a unit finds the head and hand points in its model's hierarchy, which ones it
 * remembers, and what it returns when there are none. Each test builds only the bones it needs
 * under ModelObject, so a lookup can succeed only by the path under test.
 */
#include <gtest/gtest.h>

#include "unit/base/unit_fixture.h"

namespace kage {
namespace {

class UnitBones : public UnitTest {
protected:
    UnitBones() {
        // The model sits at the holder's origin, so a point 2 up in the model is expected at (10,
        // 2, 0) in the world.
        mUnit->ModelObject = SceneObject::Create("Model", mUnit->Object()->Transform());
        mUnit->Object()->Transform()->SetPosition({10, 0, 0});
    }

    // Initialized before the constructor body runs, which already uses it.
    const Ref<IUnitObject> mUnit = MakeUnit(ServerObject());
};

TEST_F(UnitBones, AStandingUnitSearchesForItsHeadUntilItHasOne) {
    EXPECT_EQ(mUnit->GetHeadPosition(), Vector3());
    Bone(mUnit->ModelObject, "Headpoint")->SetLocalPosition({0, 2, 0});
    EXPECT_EQ(mUnit->GetHeadPosition(), Vector3(10, 2, 0));
    // After the rename a search by name would fail, so the same answer shows that the stored
    // HeadPoint is used.
    mUnit->HeadPoint->Object()->SetName("Renamed");
    EXPECT_EQ(mUnit->GetHeadPosition(), Vector3(10, 2, 0));
}

TEST_F(UnitBones, ASittingUnitUsesTheHeadBonesPoint) {
    mUnit->mSitDownState = true;
    Bone(mUnit->ModelObject, "Headpoint")->SetLocalPosition({0, 2, 0});
    // The standing unit's Headpoint exists but is not used as a fallback while sitting.
    EXPECT_EQ(mUnit->GetHeadPosition(), Vector3());
    const char* longPath =
        "Bone001/Dummy001/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 "
        "Head/Headpoint";
    Bone(mUnit->ModelObject, longPath)->SetLocalPosition({0, 1, 0});
    EXPECT_EQ(mUnit->GetHeadPosition(), Vector3(10, 1, 0));
    EXPECT_EQ(mUnit->ModelHeadPoint->Object()->Name(), "Headpoint");
}

TEST_F(UnitBones, HandPointsTakeTheShortPathThenTheLongOne) {
    const Ref<SceneTransform> carry = Bone(mUnit->ModelObject,
                                           "Bone001/Dummy001/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 "
                                           "Spine2/Bip001 Spine3/Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R "
                                           "Forearm/Bip001 R Hand/CarryPoint");
    // This adds a hand directly under the model with no CarryPoint below it, so the carry lookup
    // still has to reach the long path.
    const Ref<SceneTransform> lift = Bone(mUnit->ModelObject, "Bip001 R Hand/LiftPoint");
    EXPECT_EQ(mUnit->GetRightHindPos(), carry);
    EXPECT_EQ(mUnit->GetLiftHindPos(), lift);
    // The spine on the carry path is the embrace point.
    EXPECT_EQ(mUnit->GetEmbraceHindPos(),
              mUnit->ModelObject->Transform()->Find("Bone001/Dummy001/Bip001/Bip001 Pelvis/Bip001 Spine"));
    EXPECT_EQ(mUnit->CarryPoint, carry);
}

TEST_F(UnitBones, NoModelNoPoints) {
    SceneObject::DestroyImmediate(mUnit->ModelObject);
    EXPECT_EQ(mUnit->GetHeadPosition(), Vector3());
    EXPECT_FALSE(mUnit->GetRightHindPos());
}

}  // namespace
}  // namespace kage
