// The archer's bow aim: the animator value and its message, the bow poses, and the aim-IK driver.
#include <cmath>

#include <gmock/gmock.h>

#include "combat/arrow_aim_component.h"
#include "combat/arrow_aim_controller.h"
#include "combat/arrow_aim_ik.h"
#include "combat/arrow_aim_ik_component.h"
#include "engine/animation/aim_solver.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_transform.h"
#include "unit/anim/anim_fixture.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 205 with the aim value 0 and the facing 0 (the archer faces +z), written out by hand.
constexpr std::string_view kLevelAim = "07030004cd00000006000000000600000000";
// 205 with the type -1 and the position (0, 0, 0).
constexpr std::string_view kNoAim = "07060004cd00000005ffffffffffffffff0600000000060000000006000000000600000000";

// Makes the role the local player, with a bow component on the object that holds its animator, and
// a separate unit to aim at. The tests set a lock target, ask for an aim, then read the animator
// value, the facing and the messages sent. The role is declared before the bow because the bow's
// initialiser looks up the role's animator.
class Archer : public AnimTest {
protected:
    Archer() {
        mUnits->mRoleObject = mRole;
        mBow->UnitObject = mRole;
        mBow->Init();
        mTarget->SetTransform(mTarget->Object()->Transform());
    }
    float AimValue() { return AnimatorOf(mRole)->GetFloat(Animator::Hash("ATK_UD")); }

    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<RoleObject> mRole = MakeUnit<RoleObject>(StatesOnly("Body", {"Idle"}));
    Ref<ArrowAIMComponent> mBow = AnimatorOf(mRole)->Object()->AddComponent<ArrowAIMComponent>();
    Ref<NpcObject> mTarget = Spawn<NpcObject>("Target");
};

TEST(ArcherAimValue, GrowsWithTheElevationUpToItsCap) {
    struct Case {
        float dy, ground, value;
    };
    // The value follows the angle and not the height: 1 over 10 is 5.71 degrees and gives 0.2276,
    // 3 over 10 is 16.70 degrees and gives 0.6657, about 0.04 a degree both times. 1 over 2 is
    // 26.57 degrees, which would pass 1 and is held at 0.99; downward shots mirror this.
    for (const auto& [dy, ground, value] : std::initializer_list<Case>{
             {1, 10, 0.2276f}, {-1, 10, -0.2276f}, {3, 10, 0.6657f}, {1, 2, 0.99f}, {-40, 1, -0.99f}, {0, 10, 0}}) {
        EXPECT_NEAR(ArcherAimValue(dy, ground), value, 1e-4) << dy << " over " << ground;
    }
}

TEST_F(Archer, AimsAtItsLockTargetAndSendsEachAim) {
    // With no lock target the aim is level, and it is still sent.
    mBow->PlayAIM();
    EXPECT_EQ(AimValue(), 0);
    EXPECT_THAT(mSender->TakeHex(), ElementsAre(kLevelAim));

    mRole->mLockTarget = mTarget;
    // The target stands 10 away along x and 1 higher, so the archer turns to 90 degrees and takes
    // the value of 1 over 10. One message carries both.
    mTarget->SetPosition({10, 1, 0});
    mBow->PlayAIM();
    EXPECT_NEAR(AimValue(), 0.2276f, 1e-4);
    EXPECT_NEAR(mRole->Rotation().EulerAngles().y, 90, 1e-3);
    EXPECT_EQ(mSender->TakeHex().size(), 1u);

    // Straight overhead the ground distance is 0, so there is no direction to turn to: the value
    // goes back to 0 and nothing is sent.
    mTarget->SetPosition({0, 5, 0});
    mBow->PlayAIM();
    EXPECT_EQ(AimValue(), 0);
    EXPECT_THAT(mSender->TakeHex(), IsEmpty());

    // Another player's archer only takes relayed values.
    mUnits->mRoleObject = {};
    // The bow now belongs to a unit that is not the local player, so PlayAIM leaves the value
    // alone and sends nothing. The relayed -0.5 is taken, and the NaN after it is dropped and does
    // not replace it.
    mBow->UnitObject = mTarget;
    mBow->PlayAIM();
    mBow->OnSyncPlayerAIM(-0.5f);
    mBow->OnSyncPlayerAIM(NAN);
    EXPECT_EQ(AimValue(), -0.5f);
    EXPECT_THAT(mSender->TakeHex(), IsEmpty());
}

TEST_F(Archer, TheBowEventsMoveTheAimTargetToTheirPoses) {
    const Ref<ArrowAimController> aim = mRole->Object()->AddComponent<ArrowAimController>();
    const Ref<ArrowAIMIK> poses = mRole->Object()->AddComponent<ArrowAIMIK>();
    aim->target = SceneObject::Create("Aim")->Transform();
    poses->AIMIKAnimPosAtkRightward = {1, 2, 3};
    Step();
    // Before any event the target already sits at the default pose.
    EXPECT_EQ(aim->target->LocalPosition(), Vector3(0, 1.352f, 1.275f));
    // Neither name matches a pose: the event has to carry the Pos prefix as well. An unknown or
    // empty name leaves the target where it is.
    poses->AIMIKEvent("AtkRightward");
    poses->AIMIKEvent("");
    EXPECT_EQ(aim->target->LocalPosition(), Vector3(0, 1.352f, 1.275f));
    poses->AIMIKEvent("PosAtkRightward");
    EXPECT_EQ(aim->target->LocalPosition(), Vector3(1, 2, 3));
}

class ArcherIK : public Archer {
protected:
    // The solver gets four bones, because the driver's weights are checked as a row of four. The
    // frame at the end runs after everything is linked and before a test first asks the driver for
    // its aim target.
    ArcherIK() {
        mSolver->bones = {{}, {}, {}, {}};
        mAim->ik = mSolver;
        mDriver->SetUnitObject(mRole);
        mRole->mLockTarget = mTarget;
        Step();
    }
    List<float> Weights() const {
        List<float> weights;
        for (const AimBone& bone : mSolver->bones) weights.Add(bone.weight);
        return weights;
    }

    Ref<AimSolver> mSolver = mRole->Object()->AddComponent<AimSolver>();
    Ref<ArrowAimController> mAim = mRole->Object()->AddComponent<ArrowAimController>();
    Ref<ArrowAIMIKComponent> mDriver = mRole->Object()->AddComponent<ArrowAIMIKComponent>();
};

TEST_F(ArcherIK, AimsOnlyAtTargetsInFrontAndFarEnoughWithinFortyDegrees) {
    ASSERT_TRUE(mDriver->AIMTarget());
    EXPECT_EQ(mDriver->AIMTarget()->Object()->Name(), "AIMTarget_" + std::to_string(mRole->Index));

    // The target is far steeper than 40 degrees, so the aim is held at 40: over a ground distance
    // of 10 that is 10 * tan(40) = 8.391, added to the bow's height of 1.35. The distance ahead
    // stays 10.
    mTarget->SetPosition({0, 20, 10});
    mDriver->PlayAIMIK();
    EXPECT_EQ(mAim->target, mDriver->AIMTarget());
    EXPECT_NEAR(mDriver->AIMTarget()->LocalPosition().y, 1.35f + 8.390996f, 1e-4);
    EXPECT_THAT(Weights(), ElementsAre(0.1f, 0.2f, 0.1f, 0.1f));
    // 205 with the type 1 (up), the aim target at (0, 9.741, 10) and the facing 0.
    EXPECT_THAT(mSender->TakeHex(),
                ElementsAre("07060004cd0000000501000000000000000600000000061fdb1b4106000020410600000000"));

    // Too near, then beside the sector: the owner turns to the target and nothing is sent.
    for (const Vector3 at :
         {Quaternion::Euler({0, 10, 0}) * Vector3(0, 0, 1.5f), Quaternion::Euler({0, 20, 0}) * Vector3(0, 0, 10)}) {
        // The facing is reset for each case, so a yaw above 1 afterwards shows that this call
        // turned the archer.
        mRole->SetRotation(Quaternion::Euler({0, 0, 0}));
        mTarget->SetPosition(at);
        mDriver->PlayAIMIK();
        EXPECT_FALSE(mAim->target);
        EXPECT_GT(mRole->Rotation().EulerAngles().y, 1);
        EXPECT_THAT(mSender->TakeHex(), IsEmpty());
    }

    mRole->SetRotation(Quaternion::Euler({0, 0, 0}));
    // The aim target is put back by hand, since the cases above cleared it and the next check has
    // to see it cleared again. Losing the lock target does send a message, unlike a target that is
    // too near or too far to the side.
    mAim->target = mDriver->AIMTarget();
    mRole->mLockTarget = {};
    mDriver->PlayAIMIK();
    EXPECT_FALSE(mAim->target);
    EXPECT_THAT(mSender->TakeHex(), ElementsAre(kNoAim));
}

TEST_F(ArcherIK, SteepShotsTakeTheirOwnWeights) {
    mAim->target = mDriver->AIMTarget();
    struct Case {
        float degrees;
        ArrowAIMAnimType type;
        std::vector<float> weights;
    };
    // The front pose still holds at 34.9 degrees either way, and at 38 the steep poses take over.
    // Up and down have different weights, while the front ones do not depend on the sign.
    for (const auto& [degrees, type, weights] : std::initializer_list<Case>{
             {38, ArrowAIMAnimType_Up, {0.1f, 0.2f, 0.1f, 0.1f}},
             {-38, ArrowAIMAnimType_Down, {0.05f, 0.05f, 0, 0.1f}},
             {34.9f, ArrowAIMAnimType_Front, {0.1f, 0.3f, 0.4f, 0.1f}},
             {-34.9f, ArrowAIMAnimType_Front, {0.1f, 0.3f, 0.4f, 0.1f}},
         }) {
        const Vector3 bow = mRole->Position() + Vector3(0, mDriver->mAIMIKHeight, 0);
        // A positive turn about x tips forward downwards, so the angle is negated to put the
        // target above the bow for a positive elevation.
        mDriver->AIMTarget()->SetPosition(bow + Quaternion::Euler({-degrees, 0, 0}) * Vector3(0, 0, 5));
        EXPECT_NEAR(mDriver->GetAIMIKDegree(), degrees, 1e-3);
        // No frame or PlayAIMIK call runs in between, so it is these queries that write the
        // weights read on the next line. Asking for the type is not free of side effects.
        EXPECT_EQ(mDriver->GetArrowAIMAnimType(), type) << degrees;
        EXPECT_THAT(Weights(), testing::ElementsAreArray(weights)) << degrees;
    }

    // The aim target at the bow itself has no elevation.
    mDriver->AIMTarget()->SetPosition(mRole->Position() + Vector3(0, mDriver->mAIMIKHeight, 0));
    // Here the direction has no length, and both results must be a plain 0 and not NaN.
    EXPECT_EQ(mDriver->GetAIMIKDegree(), 0);
    EXPECT_EQ(mDriver->GetArrowAIMAnimYOffset(), 0);

    // An unknown type and a position with NaN are each dropped whole, so the aim target stays
    // where it was. The type -1 lets go of the aim but still moves the target to the position that
    // came with it.
    mDriver->OnSyncPlayerIK(3, {1, 1, 1});
    EXPECT_EQ(mDriver->AIMTarget()->LocalPosition(), mRole->Position() + Vector3(0, mDriver->mAIMIKHeight, 0));
    mDriver->OnSyncPlayerIK(0, {NAN, 1, 1});
    EXPECT_EQ(mDriver->AIMTarget()->LocalPosition(), mRole->Position() + Vector3(0, mDriver->mAIMIKHeight, 0));
    mDriver->OnSyncPlayerIK(-1, {1, 1, 1});
    EXPECT_FALSE(mAim->target);
    EXPECT_EQ(mDriver->AIMTarget()->LocalPosition(), Vector3(1, 1, 1));

    // Clearing also resets the bow's height, so the driver has to be set up again before it can
    // aim.
    mDriver->Clear();
    EXPECT_FALSE(mDriver->AIMTarget());
    EXPECT_EQ(mDriver->mAIMIKHeight, 0);
}

}  // namespace
}  // namespace kage
