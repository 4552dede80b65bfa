// The square's crate, at the corner that the pond's air wall and the store make with it, against a player who walks
// into it by hand: he stops outside its ball or slides round it, and a held key that points away takes him out.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "village_colliders.h"

namespace kage {
namespace {

class VillageCrate : public VillageColliders {
protected:
    VillageCrate() : mCrate(Prop("20101", kCrate)) {}
    // The crate where the development server puts it, and its ball's radius.
    static constexpr Vector2 kCrate{3, -2.2f};
    static constexpr float kCrateRadius = 0.45f;
    Ref<SceneObject> mCrate;
};

// The crate's ball holds every corner of what it shows across the ground, so that no body that keeps out of the ball
// has a corner of the boards or the band in it.
TEST_F(VillageCrate, ItsBallHoldsTheCornersOfItsBoxes) {
    ASSERT_TRUE(mCrate);
    const Ref<SceneTransform> box = mCrate->Transform()->Find("Box");
    const Ref<SceneTransform> ball = mCrate->Transform()->Find("CollisionSphere");
    ASSERT_TRUE(box && ball && box->ChildCount() > 0);
    const Vector3 middle = ball->Position();
    const float radius = ball->Object()->GetComponent<SphereCollider>()->Radius();
    for (int index = 0; index < box->ChildCount(); ++index) {
        const Ref<SceneTransform> block = box->GetChild(index);
        const Vector3 half = block->WorldScale() / 2;
        const Vector3 at = block->Position();
        const float corner = std::hypot(std::abs(at.x - middle.x) + half.x, std::abs(at.z - middle.z) + half.z);
        EXPECT_LE(corner, radius) << block->Object()->Name() << "'s corners stand out of the crate's ball";
    }
}

// Walks by hand into the crate from each side and aslant into the corner that it makes with the pond: the body never
// comes into the crate's ball, nor stands on it.
TEST_F(VillageCrate, AWalkByHandStopsOutsideTheCrate) {
    ASSERT_TRUE(mColliders && mCrate);
    const HandWalk walks[] = {
        {{1, -2.2f}, {0.1f, 0}},           // from the west
        {{5, -2.2f}, {-0.1f, 0}},          // from the east, along the pond's south edge
        {{3, -4.5f}, {0, 0.1f}},           // from the south, toward the pond
        {{5, -3.5f}, {-0.08f, 0.06f}},     // aslant from the store's corner into the pond's
        {{1.5f, -3.5f}, {0.07f, 0.07f}},   // aslant from the south-west toward the pond
        {{2.2f, -0.5f}, {0.06f, -0.08f}},  // along the pond's west edge from the north
    };
    for (const HandWalk& c : walks) {
        const Ref<CharacterController> body = Walker(c.from);
        float deepest = 1e9f, highest = -1e9f;
        for (int stride = 0; stride < 80; ++stride) {
            body->Move({c.step.x, -0.2f, c.step.y});
            const Vector3 at = body->Transform()->Position();
            deepest = std::min(deepest, Vector2::Distance({at.x, at.z}, kCrate) - kCrateRadius - kPlayerRoom);
            highest = std::max(highest, at.y);
        }
        const Vector3 at = body->Transform()->Position();
        EXPECT_GE(deepest, -0.03f) << "from " << c.from.x << ", " << c.from.y << " into the crate, to " << at.x << ", "
                                   << at.z;
        EXPECT_LT(highest, 0.2f) << "from " << c.from.x << ", " << c.from.y << " up onto the crate";
        SceneObject::DestroyImmediate(body->Object());
    }
}

// Stopped against the crate in its corner with the pond, a key held away from it, or along the pond's edge, moves
// him well away within a second and a half of strides.
TEST_F(VillageCrate, AKeyHeldOutOfTheCornerTakesHimOut) {
    ASSERT_TRUE(mColliders && mCrate);
    const Vector2 ways[] = {{0, -0.1f}, {-0.1f, 0}, {0.1f, 0}, {-0.07f, -0.07f}, {0.07f, -0.07f}};
    for (const Vector2 way : ways) {
        const Ref<CharacterController> body = Walker({4, -3});
        for (int stride = 0; stride < 40; ++stride) body->Move({-0.08f, -0.2f, 0.06f});
        const Vector3 stuck = body->Transform()->Position();
        for (int stride = 0; stride < 30; ++stride) body->Move({way.x, -0.2f, way.y});
        const Vector3 at = body->Transform()->Position();
        EXPECT_GT(Vector2::Distance({at.x, at.z}, {stuck.x, stuck.z}), 1.5f)
            << "toward " << way.x << ", " << way.y << " from " << stuck.x << ", " << stuck.z << " only to " << at.x
            << ", " << at.z;
        SceneObject::DestroyImmediate(body->Object());
    }
}

// Put into the crate, as when it is set down where he stands, he comes out of it beside it on the ground and not up
// onto it, whichever way his key points: toward the pond's air wall he stays out of the water too, and away from it he
// walks on.
TEST_F(VillageCrate, PutIntoTheCrateHeComesOutBesideItOnTheGround) {
    ASSERT_TRUE(mColliders && mCrate);
    const Vector2 starts[] = {kCrate, {3.1f, -2.1f}, {2.85f, -2.3f}};
    const Vector2 ways[] = {{0, 0.1f}, {0, -0.1f}, {-0.1f, 0}, {0.1f, 0}, {0.07f, 0.07f}};
    for (const Vector2 start : starts) {
        for (const Vector2 way : ways) {
            const Ref<CharacterController> body = Walker(start);
            float highest = -1e9f;
            for (int stride = 0; stride < 30; ++stride) {
                body->Move({way.x, -0.2f, way.y});
                highest = std::max(highest, body->Transform()->Position().y);
            }
            const Vector3 at = body->Transform()->Position();
            const std::string from = "from " + std::to_string(start.x) + ", " + std::to_string(start.y) + " toward " +
                                     std::to_string(way.x) + ", " + std::to_string(way.y);
            EXPECT_LT(highest, 0.2f) << from << " up onto the crate";
            EXPECT_GE(Vector2::Distance({at.x, at.z}, kCrate), kCrateRadius + kPlayerRoom - 0.03f)
                << from << " still in the crate at " << at.x << ", " << at.z;
            // The pond's water, x from 3 to 8 and z from -1.55 to 1.95, and his room about it.
            const float inWater = std::min({at.x - (3 - kPlayerRoom), 8 + kPlayerRoom - at.x,
                                            at.z - (-1.55f - kPlayerRoom), 1.95f + kPlayerRoom - at.z});
            EXPECT_LE(inWater, 0.03f) << from << " into the pond at " << at.x << ", " << at.z;
            SceneObject::DestroyImmediate(body->Object());
        }
    }
}

}  // namespace
}  // namespace kage
