/*
 * Binds a follower to a bone at the end of a small transform chain, starts it, steps the engine
 * and compares the poses that result. BindData sets the target and the action type, but the
 * follower moves only after StartFallow, and EndFallow freezes it again. Since gtest builds a new
 * fixture for each test, the chain starts in the same pose each time.
 */
#include "unit/move/follow_obj.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

using Kind = FollowObj::WorldActionType;

// A holder turned a quarter round, with a model under it and a bone under the model.
class Following : public EngineTest {
protected:
    Following() {
        holder->SetPosition({5, 0, 5});
        holder->SetRotation(Quaternion::Euler(0, 90, 0));
        model->SetParent(holder, false);
        bone->SetParent(model, false);
        // The quarter turn lays local z along world x, so the bone stands at (5 + 0.25, 1, 5) =
        // (5.25, 1, 5).
        bone->SetLocalPosition({0, 1, 0.25f});
    }

    static bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; }
    static bool Near(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b) < 0.01f; }

    Ref<SceneTransform> holder = SceneObject::Create("Holder")->Transform();
    Ref<SceneTransform> model = SceneObject::Create("Model")->Transform();
    Ref<SceneTransform> bone = SceneObject::Create("Bone")->Transform();
    Ref<FollowObj> follower = Spawn<FollowObj>("Follower");
};

TEST_F(Following, ACarriedObjectTakesTheBonesPlaceAndTheCarriersTurnAndIgnoresTheOffset) {
    follower->BindData({0, 0, 3}, bone, holder, static_cast<int>(Kind::No), true);
    Step();
    EXPECT_EQ(follower->Object()->Transform()->Position(), Vector3()) << "bound but not started";
    follower->StartFallow();
    Step();
    EXPECT_TRUE(Near(follower->Object()->Transform()->Position(), bone->Position()));
    EXPECT_TRUE(Near(follower->Object()->Transform()->Rotation(), holder->Rotation()));
}

TEST_F(Following, AnEmbracedUnitStandsAtTheOffsetFacingItsEmbracer) {
    // The follower should end at (5.75, 1, 5) and look along world -x, since the holder looks
    // along +x.
    follower->BindData({0, 0, 0.5f}, bone, holder, static_cast<int>(Kind::Embrace), true);
    follower->StartFallow();
    Step();
    // Half a metre further along the bone parent's z axis, which the holder has turned to world x.
    EXPECT_TRUE(Near(follower->Object()->Transform()->Position(), bone->Position() + Vector3(0.5f, 0, 0)));
    EXPECT_TRUE(Near(follower->Object()->Transform()->Forward(), -holder->Forward()));
}

TEST_F(Following, AnEndedFollowStaysWhereItWasAndAModelFollowsTheBoneLocally) {
    const Ref<SceneTransform> shown = SceneObject::Create("Shown")->Transform();
    follower->BindData({}, bone, holder, static_cast<int>(Kind::No), false);
    follower->BindModelData({0, 0.5f, 0}, shown);
    follower->StartFallow();
    Step();
    // The bone's local (0, 1, 0.25) plus the offset (0, 0.5, 0); the holder's place and turn do
    // not enter.
    EXPECT_TRUE(Near(shown->LocalPosition(), Vector3(0, 1.5f, 0.25f)));
    const Vector3 last = follower->Object()->Transform()->Position();
    follower->EndFallow();
    holder->SetPosition({-3, 0, 0});
    Step();
    // Compared exactly, not through Near: the bone has gone from x = 5.25 to -2.75, and an ended
    // follow must not write the position at all.
    EXPECT_EQ(follower->Object()->Transform()->Position(), last);
    EXPECT_EQ(follower->worldPos, last);
}

}  // namespace
}  // namespace kage
