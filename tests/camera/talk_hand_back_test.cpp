// The follow camera taking the picture back from a talk's focus, among the village's own colliders: the elder stands
// before the smithy's south-west corner, and whoever talks to him stands by that corner.
#include <algorithm>
#include <string>

#include "camera/body_near_camera.h"
#include "camera/camera_registry_test.h"
#include "camera/village_colliders.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace kage {
namespace {

// As the talk panel frames its speaker.
const Vector3 kTalkOffset{0.45f, 1.55f, -2.3f}, kTalkTurn{6, 0, 0};
// Farther off her than where her body stands three quarters of the picture tall and fades to its least share.
constexpr float kClearOfHer = 2.75f;

class TalkHandBack : public CameraRegistryTest {
protected:
    TalkHandBack() {
        mColliders = LoadVillageColliders();
        mCamera->SetAspect(16.0f / 9);
        if (!mRole->LookAtPoint) {
            const Ref<SceneObject> looked = SceneObject::Create("LookAt", mRole->Transform());
            looked->Transform()->SetLocalPosition({0, 1.2f, 0});
            mRole->LookAtPoint = looked->Transform();
        }
        // Where the development server stands the elder: facing the crossing, south.
        mNpc->Transform()->SetPosition({6, 0, 6});
        mNpc->Transform()->SetEulerAngles({0, 180, 0});
        mManager->SetSetPathAutoRotate(true);
    }

    Vector3 CameraPosition() const { return mCamera->Transform()->Position(); }
    Vector3 Looked() const { return mRole->LookAtPoint->Position(); }
    float Distance() const { return Vector3::Distance(CameraPosition(), Looked()); }

    // A tap on the reset button of the main screen or of the combat screen. True where it tells her that the camera
    // already looks the way she faces: the tip where no reset is needed.
    bool TapReset() {
        mManager->SetmSmooth(true);
        mManager->SetAutoRotate(true);
        const bool told = !mManager->NeedResetCamera();
        if (!told) mManager->ResetCamera();
        mManager->SetCameraAct(CameraAction_Normal);
        return told;
    }

    // Where she stands, and how the walk there left her and the camera: facing, the camera's heading, and whether she
    // talked to the elder at its end.
    struct Stand {
        const char* where;
        Vector3 at;
        float facing, walked;
        bool talked;
    };

    // The walk there: it ends with the side turn, and whatever it rose or swung is over; then the talk, if any, hands
    // the picture back, or the walk's end turns the camera behind her.
    void StandThere(const Stand& s) {
        mRole->Transform()->SetPosition(s.at + Vector3{0, 0, 1});
        Run(kFrameSeconds);
        mRole->Transform()->SetPosition(s.at);
        mRole->Transform()->SetEulerAngles({0, s.facing, 0});
        mManager->mCameraQuaternion = mManager->mDesertRotate = Quaternion::Euler(12, s.walked, 0.001f);
        mManager->mLengthcoefficient = mManager->tempScale = 1;
        mManager->mFollowAngleOffset = mManager->mOffsetAngle;
        mManager->mRisePitch = mManager->mRiseShown = mManager->mSwingYaw = mManager->mSwingGoal = 0;
        Run(1);
        if (s.talked) {
            mManager->FocusNPC(kNpcConfig, kTalkOffset, kTalkTurn, false, false);
            Run(1);
            mManager->FocusNPC(0, {}, {}, false, false);
        } else {
            mManager->SetSetPathAutoRotate(true);
            mManager->SetmSmooth(true);
        }
    }

    // A hand-in by the elder from where she stands, facing so, the camera turned along `walked` by the walk there,
    // its rise, swing and side turn as the walk left them; handed back as the talk ends.
    void HandInAt(Vector3 at, float facing, float walked) {
        mRole->Transform()->SetPosition(at + Vector3{0, 0, 1});
        Run(kFrameSeconds);
        mRole->Transform()->SetPosition(at);
        mRole->Transform()->SetEulerAngles({0, facing, 0});
        mManager->mCameraQuaternion = mManager->mDesertRotate = Quaternion::Euler(12, walked, 0.001f);
        mManager->mLengthcoefficient = mManager->tempScale = 1;
        mManager->mFollowAngleOffset = mManager->mOffsetAngle;
        mManager->mRisePitch = mManager->mRiseShown = mManager->mSwingYaw = mManager->mSwingGoal = 0;
        mManager->mResetTurnsOffWall = false;
        Run(1);
        mManager->FocusNPC(kNpcConfig, kTalkOffset, kTalkTurn, false, false);
        Run(1);
        mManager->FocusNPC(0, {}, {}, false, false);
    }

    // The nearest the lens stands off her from the `from`th frame to the `to`th as she stands.
    float NearestOver(int from, int to) {
        float nearest = Math::kInfinity;
        for (int frame = 0; frame < to; ++frame) {
            Run(kFrameSeconds);
            if (frame >= from) nearest = std::min(nearest, Distance());
        }
        return nearest;
    }

    // What the line from the look-at point to the lens meets, or "" where it meets nothing.
    std::string LensBehind() const {
        RayHit hit;
        if (!Physics::Linecast(Looked(), CameraPosition(), hit, Layers::Mask({"Default", "Build"}))) return "";
        return hit.collider->Object()->Name();
    }

    Ref<SceneObject> mColliders;
};

// He walked up to the elder from the south, facing him with the smithy's south wall behind the elder, and the camera,
// turned by hand to look at his face, stood pulled in by that wall; the talk framed the elder from before him, the
// lens a metre before the player. Handed back, the lens goes on from where the follow had it, never nearer him, and
// turns behind him with no wall between it and him: from the talk's place it stood a metre before his face and eased
// out over a couple of seconds, unprobed, his faded body filling the picture.
TEST_F(TalkHandBack, HandedBackTheLensGoesOnFromWhereTheFollowHadItAndStandsInNoWall) {
    ASSERT_TRUE(mColliders);
    const Vector3 at = Vector3{6, 0, 6} + Quaternion::Euler(0, 150, 0) * Vector3{0, 0, 1.5f};
    mRole->Transform()->SetPosition(at);
    mRole->Transform()->SetEulerAngles({0, 330, 0});
    mManager->mLengthcoefficient = mManager->tempScale = 1;
    mManager->SetmSmooth(false);
    Run(kFrameSeconds);
    // Turned so by hand once he stood there, it stays turned while he stands.
    mManager->mTurnedByHand = true;
    mManager->mTurnedByHandAt = Time::Now();
    mManager->mCameraQuaternion = mManager->mDesertRotate = Quaternion::Euler(12, 150, 0.001f);
    Run(1);
    ASSERT_TRUE(LensBehind().empty());
    const Vector3 followedAt = CameraPosition();
    const float followed = Vector3::Distance(followedAt, Looked());
    ASSERT_LT(followed, 7.0f) << "the smithy's wall no longer pulls the lens in";

    mManager->FocusNPC(kNpcConfig, kTalkOffset, kTalkTurn, false, false);
    Run(1);
    ASSERT_LT(Vector3::Distance(CameraPosition(), Looked()), 1.5f) << "the talk's pose";
    mManager->FocusNPC(0, {}, {}, false, false);
    EXPECT_LT(Vector3::Distance(CameraPosition(), followedAt), 1e-4f);
    float nearest = Math::kInfinity;
    for (int frame = 0; frame < 60; ++frame) {
        Run(kFrameSeconds);
        EXPECT_EQ(LensBehind(), "") << "frame " << frame;
        nearest = std::min(nearest, Vector3::Distance(CameraPosition(), Looked()));
    }
    EXPECT_GT(nearest, followed - 0.3f);
}

// A step off the smithy's south-west corner by the elder after a talk (the mini map's 4 5), facing away from it, and
// at Sen's door with the escort just home: the follow turns behind her, toward the corner or the store's wall, which
// the line behind her meets 2 to 2.4 m off her. The camera swung along it, 15 and 45 degrees, and stood there 2.5 m off
// her, no farther than a rise reaches, her faded body filling the middle of the picture, though the swung line stands
// clear 3.3 and 8 m off her; and a reset gave back the side turn over its own turn off the wall in the same tap, so it
// stayed there until she stepped away. Swung, the lens stands as far off her as the swung line is clear; a tap on reset
// turns it to where it stands clear of her. The walk that brought her there left the camera turned one way or another;
// a wall never holds the lens in her.
TEST_F(TalkHandBack, WhereAWallBehindHerSwingsTheLensItStandsOffHerAndAResetTurnsItOffTheWall) {
    ASSERT_TRUE(mColliders);
    for (const Stand s : {Stand{"by the elder", {4.57f, 0, 5.73f}, 201, 331, true},
                          Stand{"by the elder", {4.57f, 0, 5.73f}, 201, 100, true},
                          Stand{"by the elder", {4.57f, 0, 5.73f}, 201, 270, true},
                          Stand{"at Sen's door", {4.55f, 0, -5.11f}, 317, 278, false},
                          Stand{"at Sen's door", {4.55f, 0, -5.11f}, 317, 234, false}}) {
        const auto row = [&] { return ::testing::Message() << s.where << ", walked along " << s.walked; };
        StandThere(s);
        // Over ten seconds as she stands; swung, from the fifth on, once it has settled.
        float nearest = Math::kInfinity, swungNearest = Math::kInfinity;
        for (int frame = 0; frame < 300; ++frame) {
            Run(kFrameSeconds);
            nearest = std::min(nearest, Distance());
            if (frame >= 150 && mManager->mSwingYaw != 0) swungNearest = std::min(swungNearest, Distance());
        }
        EXPECT_GT(nearest, kBodyFollowedNearest) << row();
        EXPECT_GT(swungNearest, kBodyFadeFrom) << row() << ": swung";
        for (int tap = 0; tap < 2; ++tap) {
            TapReset();
            Run(3);
            EXPECT_GT(mManager->BodyFade(), 2 * kBodyFaded)
                << row() << ", reset " << tap << ": " << Distance() << " m off her, risen " << mManager->mRisePitch
                << ", swung " << mManager->mSwingYaw << ", heading " << mManager->mCameraQuaternion.EulerAngles().y;
            EXPECT_EQ(LensBehind(), "") << row();
        }
    }
}

// Handed back after a talk by the elder, where a step aside left her facing the pond with the smithy's south wall
// behind her, the follow turns behind her over the side turn's shoulder. Still turning, it stood on her other side from
// where it was going when its line met the wall, and the side rule, which reads the side from where the camera stands,
// sent it on to the wall's side, or back to it: it rose there and stood 2.5 m off her, her faded body filling the
// picture, for as long as she stood; a reset tapped where it stood clear on the one side gave the side turn back on
// the other, and the lens passed behind her and came to the wall within 3 s. While she stands the turn takes the side
// that stands farther off her, and the reset keeps it.
TEST_F(TalkHandBack, AfterAHandInByTheElderTheLensStandsOffHerOnTheOpenSideAndAResetKeepsItThere) {
    ASSERT_TRUE(mColliders);
    const Vector3 at{4.57f, 0, 5.73f};
    for (const float facing : {180.0f, 201.0f, 220.0f}) {
        for (const float walked : {0.0f, 60.0f, 120.0f, 180.0f, 240.0f, 300.0f}) {
            const auto row = [&] { return ::testing::Message() << "facing " << facing << ", walked along " << walked; };
            HandInAt(at, facing, walked);
            // From the fifth second to the tenth as she stands, once the turn has settled; then as long after a tap.
            EXPECT_GT(NearestOver(150, 300), kClearOfHer)
                << row() << ": " << mManager->mRisePitch << " risen, " << mManager->mSwingYaw << " swung";
            TapReset();
            EXPECT_GT(NearestOver(90, 300), kClearOfHer)
                << row() << ", reset: " << mManager->mRisePitch << " risen, " << mManager->mSwingYaw << " swung";
            EXPECT_EQ(LensBehind(), "") << row();
        }
    }
}

// A tap on reset tells her that the camera already looks the way she faces only where the tap leaves it as it stands,
// and a third tap, the first two settled, finds it so. By the elder after a talk, with the side rule's turn on her
// other side, the tap told her so and then turned the camera 55 degrees and swung it in over her, 2.9 m across.
TEST_F(TalkHandBack, ResetTellsTheCameraAlreadyLooksHerWayOnlyWhereTheTapNeitherTurnsNorMovesIt) {
    ASSERT_TRUE(mColliders);
    for (const Stand s :
         {Stand{"by the elder", {4.57f, 0, 5.73f}, 201, 331, true},
          Stand{"by the elder", {4.57f, 0, 5.73f}, 201, 100, true},
          Stand{"by the elder", {4.57f, 0, 5.73f}, 201, 270, true}, Stand{"in the open", {0, 0, 0}, 90, 90, true},
          Stand{"at Sen's door", {4.55f, 0, -5.11f}, 317, 278, false},
          Stand{"at Sen's door", {4.55f, 0, -5.11f}, 317, 234, false}}) {
        StandThere(s);
        Run(10);
        for (int tap = 0; tap < 3; ++tap) {
            const auto row = [&] {
                return ::testing::Message() << s.where << ", walked along " << s.walked << ", tap " << tap;
            };
            const Vector3 stood = CameraPosition();
            const Quaternion looked = mCamera->Transform()->Rotation();
            const bool told = TapReset();
            Run(6);
            if (tap == 2) {
                EXPECT_TRUE(told) << row();
            }
            if (!told) continue;
            EXPECT_LT(Vector3::Distance(CameraPosition(), stood), 0.05f) << row();
            EXPECT_LT(Quaternion::Angle(mCamera->Transform()->Rotation(), looked), 1.0f) << row();
        }
    }
}

// A step off the house at (7 10) after a hand-in by the elder (the mini map's 4 6), facing the crossing with the
// house's south-west corner at her back, 1.9 m off her: the lens came to rest 2.5 to 2.7 m in her back, her faded
// body three quarters of the picture tall, for as long as she stood, and a tap on reset told her that the camera
// already looked the way she faced and left it there. The edges of the picture met the house's corner from there,
// as they did not from the whole follow distance, 8 m off her, and the zoom comes back out only where it stands
// clear; or the side turn stood beside the house where the other side stood 5 m off her. While she stands the lens
// goes out to where its line stands clear, or over to the side that does; where both sides stand near her, a tap
// turns it to where it stands clear of her. It tells her that the camera already looks her way only where it stands
// clear of her, and then moves nothing.
TEST_F(TalkHandBack, ByTheHouseBehindTheElderAResetGivesHerRoomWhereTheLensStandsInHerBack) {
    ASSERT_TRUE(mColliders);
    struct Spot {
        const char* where;
        Vector3 at;
    };
    for (const Spot spot : {Spot{"at (4.3 6.4)", {4.3f, 0, 6.4f}}, Spot{"at (4 6)", {4.0f, 0, 6.0f}}}) {
        for (float facing = 150; facing <= 250; facing += 10) {
            for (float walked = 0; walked < 360; walked += 30) {
                const auto row = [&] {
                    return ::testing::Message() << spot.where << ", facing " << facing << ", walked along " << walked;
                };
                HandInAt(spot.at, facing, walked);
                const float stood = NearestOver(150, 300);
                const Vector3 lens = CameraPosition();
                const Quaternion looked = mCamera->Transform()->Rotation();
                const bool told = TapReset();
                const float after = NearestOver(90, 300);
                EXPECT_GT(after, kClearOfHer) << row() << ": stood " << stood << " m off her, told " << told;
                if (!told) continue;
                EXPECT_GT(stood, kClearOfHer) << row() << ": told";
                EXPECT_LT(Vector3::Distance(CameraPosition(), lens), 0.05f) << row() << ": told";
                EXPECT_LT(Quaternion::Angle(mCamera->Transform()->Rotation(), looked), 1.0f) << row() << ": told";
            }
        }
    }
}

}  // namespace
}  // namespace kage
