// The follow camera among the village's own colliders, where players stood with a house's wall or the pond at hand.
#include <algorithm>
#include <cmath>

#include "camera/camera_test.h"
#include "engine/core/scene_object.h"
#include "support/game/sample_bundle.h"

namespace kage {
namespace {

class VillageCamera : public CameraTest {
protected:
    VillageCamera() {
        SampleBundle sample;
        if (sample.AddFromSample("Scenes/10600001/colliders.prefab"))
            mColliders = sample.Instantiate("Scenes/10600001/colliders.prefab");
        mCamera->SetAspect(16.0f / 9);
    }

    // Stands the player at (x, z) facing `yaw`, with the camera turned behind him over his shoulder as the follow
    // turns it, and lets it settle. Returns the steepest the camera looked down meanwhile, in degrees.
    float StandAt(float x, float z, float yaw) {
        mRole->Transform()->SetPosition({x, 0, z});
        mRole->Transform()->SetEulerAngles({0, yaw, 0});
        mManager->mCameraQuaternion = mManager->mDesertRotate = Quaternion::Euler(12, yaw + 20, 0.001f);
        mManager->mLengthcoefficient = mManager->tempScale = 1;
        mManager->tempCollisionScale = 0;
        return Settle();
    }

    float Settle() {
        float steepest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Frame();
            steepest = std::max(steepest, Pitch());
        }
        return steepest;
    }

    float Pitch() const { return std::asin(-mCamera->Transform()->Forward().y) * Math::kRadToDeg; }

    Ref<SceneObject> mColliders;
};

TEST_F(VillageCamera, BesideTheHousesAndThePondItNeverLooksDownIntoThePlayersHead) {
    // Where players stood: at the pond's south rim by the store's corner, its eave over the wall at his back, and
    // before the tea house, a step and two metres off its front, each facing every way. The camera rises over him
    // where that leaves it far enough off him to show him, no steeper than 60 degrees; under the eave, where only the
    // steepest place cleared him, a metre over his hood, it stays level behind him.
    ASSERT_TRUE(mColliders);
    struct Place {
        const char* what;
        float x, z;
    };
    int risen = 0, level = 0;
    for (const Place p : {Place{"by the pond", 6, -1.7f}, Place{"the store's corner", 7, -1.7f},
                          Place{"the tea house's front", -8, -1.5f}, Place{"before the tea house", -8, 0}}) {
        for (float yaw = 0; yaw < 360; yaw += 30) {
            const float steepest = StandAt(p.x, p.z, yaw);
            EXPECT_LE(steepest, 60 + 0.5f) << p.what << ", facing " << yaw;
            EXPECT_GE(Distance(), 1 - 1e-3f) << p.what << ", facing " << yaw;
            if (Distance() < 1.5f) {
                EXPECT_NEAR(Pitch(), 12, 1) << p.what << ", facing " << yaw << ": level, " << Distance() << " m off";
                ++level;
            } else if (mManager->mRisePitch > 0) {
                ++risen;
            }
        }
    }
    // Both happen: the table is no table of places where nothing meets the camera.
    EXPECT_GT(risen, 0);
    EXPECT_GT(level, 0);
}

TEST_F(VillageCamera, ThePondsAirWallStopsWalkersButNotTheCamera) {
    // Facing south at its rim, with the camera behind him over the water: it stands at its whole distance.
    ASSERT_TRUE(mColliders);
    for (const float x : {4.0f, 5.5f, 7.0f}) {
        StandAt(x, -2.4f, 180);
        EXPECT_NEAR(Distance(), 8, 0.05f) << x;
        EXPECT_NEAR(Pitch(), 12, 0.5f) << x;
    }
}

TEST_F(VillageCamera, AtTheStoresCornerADragTurnsItOutOverThePondAndAResetBehindHimAgain) {
    ASSERT_TRUE(mColliders);
    StandAt(7, -1.7f, 0);
    ASSERT_LT(Distance(), 1.5f) << "against the store";
    mManager->mDesertRotate = Quaternion::Euler(12, 200, 0.001f);
    Settle();
    EXPECT_GT(Distance(), 5) << "out over the pond";
    EXPECT_NEAR(Pitch(), 12, 1);
    mManager->SetSetPathAutoRotate(true);
    mManager->ResetCamera();
    Settle();
    Settle();
    EXPECT_LT(Quaternion::Angle(mManager->mCameraQuaternion, Quaternion::Euler(12, 0, 0)), 1.0f) << "behind him";
    EXPECT_NEAR(Pitch(), 12, 1) << "level";
}

}  // namespace
}  // namespace kage
