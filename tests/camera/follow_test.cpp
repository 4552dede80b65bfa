// Following, turning, zooming and the line probe.
#include <algorithm>
#include <string>

#include "camera/body_near_camera.h"
#include "camera/camera_anim_base.h"
#include "camera/camera_collision.h"
#include "camera/camera_geometry.h"
#include "camera/camera_test.h"
#include "camera/role_born_animation.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "unit/anim/animator_component.h"
#include "unit/move/walkable_data_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using CameraFollow = CameraTest;

// A wall's or a roof's box, to tell whether the lens stands inside it.
struct Block {
    Vector3 centre, size;
    bool Holds(Vector3 point) const {
        const Vector3 off = point - centre;
        return std::abs(off.x) < size.x / 2 && std::abs(off.y) < size.y / 2 && std::abs(off.z) < size.z / 2;
    }
};

TEST_F(CameraFollow, StandsBehindThePlayerAtTheZoomDistanceAndKeepsUpWithIt) {
    // Init places it at once: 8 units back, pitched down 12 degrees and turned 20 degrees off the player's back.
    EXPECT_NEAR(Distance(), 8, 1e-3f);
    EXPECT_NEAR(mManager->mCameraQuaternion.EulerAngles().x, 12, 1e-2f);
    EXPECT_NEAR(mManager->mCameraQuaternion.EulerAngles().y, 20, 1e-2f);
    EXPECT_EQ(mManager->CameraAct(), CameraAction_Normal);

    for (int frame = 0; frame < 60; ++frame) {
        mRole->Transform()->SetPosition(mRole->Transform()->Position() + Vector3{0.1f, 0, 0.2f});
        Frame();
        ASSERT_NEAR(Distance(), 8, 0.05f) << frame;
        ASSERT_LT(AimError(), 0.1f) << frame;
    }
}

TEST_F(CameraFollow, ADesiredRotationThatIsUnsetAdoptsTheCurrentOne) {
    for (const Quaternion unset : {Quaternion{0, 0, 0, 0}, Quaternion::Identity()}) {
        mManager->mCameraQuaternion = Quaternion::Euler(20, 70, 0);
        mManager->mDesertRotate = unset;
        Frame();
        EXPECT_EQ(mManager->mDesertRotate, Quaternion::Euler(20, 70, 0));
        EXPECT_EQ(mManager->mCameraQuaternion, Quaternion::Euler(20, 70, 0));
    }
}

TEST_F(CameraFollow, AResetTurnsBehindThePlayerAtTheResetRateAndEndsWithinADegree) {
    // Under auto-follow only this setting re-aims the camera.
    mManager->SetSetPathAutoRotate(true);
    mRole->Transform()->SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(mManager->NeedResetCamera());
    mManager->ResetCamera();
    EXPECT_TRUE(mManager->InRestCamera());
    EXPECT_TRUE(mManager->mSmooth());
    EXPECT_EQ(mManager->mRotateMode, CameraRotateMode_Reset);
    EXPECT_EQ(mManager->CameraAct(), CameraAction_None);

    Frame();
    const float firstStep = Quaternion::Angle(mManager->mCameraQuaternion, Quaternion::Euler(12, 20, 0));
    EXPECT_GT(firstStep, 0.5f);
    EXPECT_LT(firstStep, 30.0f);
    ASSERT_TRUE(StepUntil(
        [&] {
            mManager->OnLateUpdate();
            return !mManager->InRestCamera();
        },
        300));
    // Straight behind, since a reset takes the side turn away.
    EXPECT_LT(Quaternion::Angle(mManager->mCameraQuaternion, Quaternion::Euler(12, 90, 0)), 1.0f);
    EXPECT_LT(AimError(), 0.1f);
    // A tap on a reset button still turns it: the action that the button sets gives the side turn back. Once there,
    // no tap is needed.
    EXPECT_TRUE(mManager->NeedResetCamera());
    mManager->SetCameraAct(CameraAction_Normal);
    ASSERT_TRUE(StepUntil(
        [&] {
            mManager->OnLateUpdate();
            return Quaternion::Angle(mManager->mCameraQuaternion, Quaternion::Euler(12, 110, 0)) < 1.0f;
        },
        300));
    EXPECT_FALSE(mManager->NeedResetCamera());
}

TEST_F(CameraFollow, AtTheEndOfAWalkTheCameraTurnsBackOverThePlayersShoulder) {
    // On a walk, auto-follow resumes after a touch without the side turn: the camera turns straight behind the player.
    mManager->SetSetPathAutoRotate(true);
    mManager->mRotateMode = CameraRotateMode_Manul;
    mManager->mNextToAutoModeTime = -1;
    mRole->SetIsFindingPath(true);
    ASSERT_TRUE(StepUntil(
        [&] {
            mManager->OnLateUpdate();
            return Quaternion::Angle(mManager->mCameraQuaternion, Quaternion::Euler(12, 0, 0)) < 0.2f;
        },
        600));
    // The one she walked to stands before her, in line with her and the camera: her back hides him.
    const Vector3 met = Looked() + Vector3{0, 0, 1.7f};
    const auto apart = [&] {
        const auto flat = [](Vector3 v) { return Vector3{v.x, 0, v.z}; };
        return Vector3::Angle(flat(Looked() - CameraPosition()), flat(met - CameraPosition()));
    };
    EXPECT_LT(apart(), 0.5f);

    mRole->SetIsFindingPath(false);
    ASSERT_TRUE(StepUntil(
        [&] {
            mManager->OnLateUpdate();
            return Quaternion::Angle(mManager->mCameraQuaternion, Quaternion::Euler(12, 20, 0)) < 1;
        },
        600));
    // Over her shoulder he stands beside her in the picture: more than half a metre aside, where her body, 8 m from
    // the lens, spans 2 degrees.
    EXPECT_GT(apart(), 3.0f);
    EXPECT_LT(AimError(), 0.1f);
}

TEST_F(CameraFollow, AResetDuringAWalkKeepsTheCameraBehindThePlayerAfterIt) {
    mManager->SetSetPathAutoRotate(true);
    mManager->mRotateMode = CameraRotateMode_Manul;
    mManager->mNextToAutoModeTime = -1;
    mRole->SetIsFindingPath(true);
    Frame();
    mManager->ResetCamera();
    Frame();
    mRole->SetIsFindingPath(false);
    ASSERT_TRUE(StepUntil(
        [&] {
            mManager->OnLateUpdate();
            return !mManager->InRestCamera();
        },
        600));
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_LT(Quaternion::Angle(mManager->mCameraQuaternion, Quaternion::Euler(12, 0, 0)), 1.0f);
}

TEST_F(CameraFollow, ActionsFollowTheirRules) {
    const auto& row = *CameraParamData::GetCamera(CameraMode_3D);
    mManager->SetCameraAct(CameraAction_Attack);
    EXPECT_EQ(mManager->mCameraZoomSpeed, row.IntoFightZoomInSpeed);
    // A fight is left only through None.
    mManager->SetCameraAct(CameraAction_Normal);
    EXPECT_EQ(mManager->CameraAct(), CameraAction_Attack);
    mManager->SetCameraAct(CameraAction_None);
    mManager->mLengthcoefficient = 3;
    mManager->SetCameraAct(CameraAction_Normal);
    EXPECT_EQ(mManager->CameraAct(), CameraAction_Normal);
    EXPECT_EQ(mManager->mCameraZoomSpeed, row.IntoNormalZoomSpeed);
    EXPECT_EQ(mManager->mLengthcoefficient, row.DefDistance);

    // Boss refuses Attack, and the same action again only restores the side turn.
    mManager->SetCameraAct(CameraAction_Boss);
    mManager->SetCameraAct(CameraAction_Attack);
    EXPECT_EQ(mManager->CameraAct(), CameraAction_Boss);
    mManager->mFollowAngleOffset = Quaternion::Identity();
    mManager->SetCameraAct(CameraAction_Boss);
    EXPECT_EQ(mManager->mFollowAngleOffset, Quaternion::Euler(0, 20, 0));

    // Task is recorded as the last action, whatever came before; it zooms only with the setting.
    mManager->SetCameraAct(CameraAction_Task);
    EXPECT_EQ(mManager->LastAction(), CameraAction_Task);
    EXPECT_EQ(mManager->mLengthcoefficient, row.DefDistance);
    mManager->SetSetAutoPathZoomIn(true);
    mManager->SetCameraAct(CameraAction_None);
    mManager->SetCameraAct(CameraAction_Task);
    EXPECT_EQ(mManager->mLengthcoefficient, row.TaskDistance);

    // Following the leader needs an auto-battle component.
    mManager->SetCameraAct(CameraAction_Follow);
    EXPECT_EQ(mManager->CameraAct(), CameraAction_Task);
}

TEST_F(CameraFollow, TheActionPicksTheTargetZoom) {
    mManager->mDesertZoom = 1.7f;
    mManager->SetCopySceneDistanceAdd(SceneMode::NormalScene);
    const struct {
        CameraAction action;
        bool zoomOut;
        float zoom;
    } cases[] = {
        {CameraAction_None, false, 1.7f},  {CameraAction_Normal, true, 0.9f}, {CameraAction_Attack, false, 0.9f},
        {CameraAction_Attack, true, 1.5f}, {CameraAction_Boss, true, 2},      {CameraAction_Fashion, false, 0.22f},
        {CameraAction_Boss, false, 0.9f},
    };
    for (const auto& [action, zoomOut, zoom] : cases) {
        mManager->mCameraAction = action;
        mManager->mLengthcoefficient = 0.9f;
        mManager->SetSetFightAutoZoomOut(zoomOut);
        mManager->SetSetBossAutoZoomOut(zoomOut);
        mManager->UpdateZoom();
        EXPECT_FLOAT_EQ(mManager->mLengthcoefficient, zoom) << action << zoomOut;
    }
}

TEST_F(CameraFollow, PinchZoomStaysWithinTheRowsBoundsAndOnlyWithTheSetting) {
    mManager->mDesertZoom = 1;
    Step();
    mManager->SetCameraSize(-0.15f);
    EXPECT_EQ(mManager->mDesertZoom, 1);
    mManager->SetSetMultFiguresZoom(true);
    for (int pinch = 0; pinch < 100; ++pinch) mManager->SetCameraSize(-0.15f);
    EXPECT_FLOAT_EQ(mManager->mDesertZoom, mManager->finalFarDistance());
    for (int pinch = 0; pinch < 100; ++pinch) mManager->SetCameraSize(0.15f);
    EXPECT_FLOAT_EQ(mManager->mDesertZoom, 0.5f);
}

TEST_F(CameraFollow, AnInvalidModeIsLoggedAndChangesNothing) {
    for (const int mode : {0, 5}) {
        mManager->ChangeCameraMode(static_cast<CameraMode>(mode), true);
        EXPECT_EQ(mManager->mCameraMode, CameraMode_3D);
        EXPECT_FALSE(mManager->mIsSwitchCameraMode);
    }
    EXPECT_TRUE(mLog.Contains("Invalid Camera Mode"));
}

TEST_F(CameraFollow, AChangeOfModeGlidesToTheNewPlaceAndStopsWithinATenth) {
    auto row = TestCameraRow();
    row->Offset = {0, 0, -4};
    CameraParamData::mCameraParamDic.Set(CameraMode_25, row);
    mManager->ChangeCameraMode(CameraMode_25, false);
    EXPECT_EQ(mManager->CameraAct(), CameraAction_None);
    EXPECT_TRUE(mManager->mIsSwitchCameraMode);
    Frame();
    EXPECT_GT(Distance(), 4.2f);
    ASSERT_TRUE(StepUntil(
        [&] {
            mManager->OnLateUpdate();
            return !mManager->mIsSwitchCameraMode;
        },
        300));
    EXPECT_NEAR(Distance(), 4, 0.15f);
}

class CameraProbe : public CameraTest {
protected:
    // A wall across the view, 3 units behind the player.
    Ref<BoxCollider> AddWall(int layer) {
        const auto wall = Spawn<BoxCollider>("Wall");
        wall->SetSize({20, 20, 0.2f});
        wall->Transform()->SetPosition({0, 0, -3});
        wall->Object()->SetLayer(layer);
        return wall;
    }

    void SetUp() override {
        mManager->mCameraQuaternion = mManager->mDesertRotate = Quaternion::Euler(0, 0, 0.001f);
        Frame(2);
    }
};

TEST_F(CameraProbe, AWallPullsTheCameraInAndTheZoomEasesBackOnceItIsGone) {
    const auto wall = AddWall(Layers::kDefault);
    Frame();
    EXPECT_TRUE(mManager->mIsInCollision);
    // Before the wall's near face by the reach of the near plane's corners, which would otherwise stand in the wall
    // and show its inside over the picture.
    const Camera& camera = *mManager->mCurrentCamera;
    const float reach = NearPlaneReach(camera.nearClipPlane, camera.fieldOfView, camera.Aspect());
    EXPECT_GT(reach, camera.nearClipPlane);
    EXPECT_NEAR(CameraPosition().z, -(2.9f - reach), 0.05f);
    EXPECT_NEAR(mManager->tempCollisionScale, (2.9f - reach) / 8, 0.01f);

    SceneObject::Destroy(wall->Object());
    Frame();
    EXPECT_FALSE(mManager->mIsInCollision);
    EXPECT_TRUE(mManager->tween);
    float last = Distance();
    for (int frame = 0; frame < 200 && mManager->tween; ++frame) {
        Frame();
        EXPECT_GE(Distance(), last - 1e-3f);
        last = Distance();
    }
    EXPECT_FALSE(mManager->tween);
    EXPECT_NEAR(mManager->tempScale, mManager->mLengthcoefficient, 0.05f);
}

TEST_F(CameraProbe, AWallOnAnAutomaticPathTurnsTheFollowToTheCamerasSideOnce) {
    // The camera's yaw puts it left (+10) or right (-10) of the player, who faces +z.
    for (const auto& [yaw, side] : {std::pair{10.0f, -20.0f}, std::pair{-10.0f, 20.0f}}) {
        mManager->mFollowAngleOffset = Quaternion::Euler(0, 20, 0);
        mManager->mLengthcoefficient = 1;
        mManager->currIndex = 0;
        mManager->mIsInTransAngle = false;
        mManager->SetAutoRotate(false);
        mManager->mCameraQuaternion = mManager->mDesertRotate = Quaternion::Euler(0, yaw, 0.001f);
        Frame();
        mManager->SetInAutoFindPath(true);
        const auto wall = AddWall(Layers::kDefault);
        Frame();
        EXPECT_EQ(mManager->mFollowAngleOffset, Quaternion::Euler(0, side, 0)) << yaw;
        // One zoom step of 0.7 toward the follow distance.
        EXPECT_FLOAT_EQ(mManager->mLengthcoefficient, 1 + (0.5f - 1) * 0.7f) << yaw;
        EXPECT_TRUE(mManager->AutoRotate());
        Frame(3);
        EXPECT_FLOAT_EQ(mManager->mLengthcoefficient, 0.65f) << "once while the wall stays";
        SceneObject::DestroyImmediate(wall->Object());
        Frame();
        EXPECT_FALSE(mManager->mIsInTransAngle);
        mManager->SetInAutoFindPath(false);
    }
}

TEST_F(CameraProbe, AWallJustBehindTheCameraStillPullsItClearOfTheWall) {
    // The camera stands 8 units behind; a wall a hair beyond that would have the near plane in it.
    const auto wall = AddWall(Layers::kDefault);
    wall->Transform()->SetPosition({0, 0, -8.15f});
    Frame();
    const Camera& camera = *mManager->mCurrentCamera;
    const float reach = NearPlaneReach(camera.nearClipPlane, camera.fieldOfView, camera.Aspect());
    EXPECT_NEAR(CameraPosition().z, -(8.05f - reach), 0.05f);
    EXPECT_EQ(StandOffFace(0.2f, {0, 0, -1}, {0, 0, 1}, reach, 1.5f), 0) << "never behind the followed point";
}

TEST_F(CameraProbe, APlayerWhoWalksTowardACameraBackedByAWallStaysClearOfTheLens) {
    // He walks toward the lens at 3 m/s, by keys, with a wall a metre behind the camera, until the wall stops him
    // 0.4 m before it, at ten frames a second; with auto-battle on (the fight action) as without it. The lens keeps a
    // metre off him while the wall leaves it that room, on his side of the wall, never in it, and never looks down
    // on him from over his head.
    const auto wall = AddWall(Layers::kBuild);
    for (const CameraAction action : {CameraAction_None, CameraAction_Attack}) {
        wall->Transform()->SetPosition({0, 0, 100});
        mRole->Transform()->SetPosition(Vector3::Zero());
        mRole->Transform()->SetEulerAngles({0, 180, 0});
        mManager->SetCameraAct(action);
        mManager->mCameraQuaternion = mManager->mDesertRotate = Quaternion::Euler(0, 0, 0.001f);
        Frame(2);
        wall->Transform()->SetPosition({0, 0, -9});
        // The wall's face toward him.
        const float face = -9 + 0.1f;
        float nearest = Distance();
        for (int frame = 0; frame < 40; ++frame) {
            const Ref<SceneTransform> body = mRole->Transform();
            body->SetPosition({0, 0, std::max(body->Position().z - 0.3f, -8.5f)});
            Step(1, 0.1);
            mManager->OnLateUpdate();
            nearest = std::min(nearest, Distance());
            const float room = Looked().z - face;
            ASSERT_GT(CameraPosition().z, face) << action << ", frame " << frame << ": in the wall";
            if (room > 1.1f) {
                EXPECT_GT(Distance(), 0.95f) << action << ", frame " << frame;
            }
        }
        // The wall brought the lens into his head (0.0 m) once he stood at it.
        EXPECT_GT(nearest, 0.05f) << action;
        Frame(30);
        EXPECT_GT(CameraPosition().z, face) << action << ": in the wall";
        // With no room over him, and a wall that runs on 20 m to either side, so that no swing along it stands clear
        // of it either, it stood level before the wall in his body, faded, looking at his face. Once he stands it
        // turns to look the way he faces, from behind him, where the wall stands before him in the picture.
        Frame(60);
        EXPECT_GT(CameraPosition().z, Looked().z) << action << ": behind him";
        EXPECT_GT(Distance(), 1.5f) << action;
        EXPECT_LE(std::asin(-mCamera->Transform()->Forward().y) * Math::kRadToDeg, 45.5f) << action;
        EXPECT_NEAR(mManager->BodyFade(), BodyFadeAt(Distance()), 0.02f) << action;
    }
}

TEST_F(CameraProbe, APostBesideTheLineNearTheLensPullsTheCameraInFrontOfItAndOneOutOfThePictureOrAThinPropDoesNot) {
    // A post on "Build" half a unit before the lens, which the line of sight itself misses by a hair; another as near
    // but far to the side; and a trunk there, tagged as the village tags its trees and lanterns, which the probe
    // passes: it is drawn faded instead.
    struct Case {
        float x;
        bool thin, pulls;
    };
    for (const Case c : {Case{0.25f, false, true}, Case{-0.25f, false, true}, Case{1.5f, false, false},
                         Case{0.25f, true, false}, Case{0, true, false}}) {
        const auto post = Spawn<BoxCollider>("Post");
        post->SetSize({0.2f, 20, 0.2f});
        post->Transform()->SetPosition({c.x, 0, -7.5f});
        post->Object()->SetLayer(Layers::kBuild);
        if (c.thin) post->Object()->SetTag(std::string(kThinPropTag));
        // It stays where the post puts it, frame after frame, rather than swinging out and in again.
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
            ASSERT_EQ(mManager->mIsInCollision, c.pulls) << c.x << ", frame " << frame;
            if (c.pulls) {
                ASSERT_GT(CameraPosition().z, -7.4f)
                    << "in front of the post's face, at " << c.x << ", frame " << frame;
            } else {
                ASSERT_NEAR(Distance(), 8, 0.05f) << c.x << ", frame " << frame;
            }
        }
        SceneObject::DestroyImmediate(post->Object());
        Frame(200);
    }
}

TEST_F(CameraProbe, ARoofBesideTheLensBringsTheCameraInUntilTheEdgesOfThePictureAreClear) {
    // A block beside the camera, such as a roof's eave, that neither the line of sight nor the lines to the near
    // plane's corners meet, but that fills the picture's left edge from a metre before the lens.
    mCamera->SetAspect(16.0f / 9);
    struct Case {
        const char* what;
        float x, width, depth;
        float nearest, farthest;
    };
    for (const Case c : {
             Case{"beside the lens", -1.4f, 1, 2, 6.5f, 7.1f},
             Case{"out of the picture's edges", -3.5f, 1, 2, 7.95f, 8.05f},
             // A lane as narrow as this, all the way to the player, would leave the camera no room: it stays.
             Case{"a lane's walls on both sides", -1.4f, 1, 20, 7.95f, 8.05f},
         }) {
        std::vector<Ref<BoxCollider>> blocks;
        for (const float side : {-1.0f, 1.0f}) {
            if (side > 0 && c.depth < 20) continue;
            const auto block = Spawn<BoxCollider>("Block");
            block->SetSize({c.width, 4, c.depth});
            block->Transform()->SetPosition({side * -c.x, 1.2f, -8 + c.depth / 2});
            block->Object()->SetLayer(Layers::kBuild);
            blocks.push_back(block);
        }
        for (int frame = 0; frame < 30; ++frame) {
            Frame();
            ASSERT_GT(Distance(), c.nearest) << c.what << ", frame " << frame;
            ASSERT_LT(Distance(), c.farthest) << c.what << ", frame " << frame;
        }
        for (const auto& block : blocks) SceneObject::DestroyImmediate(block->Object());
        Frame(200);
    }
}

TEST_F(CameraProbe, WalkingPastAHouseTheCameraComesInPastItOnceAndEasesOutWithoutSwingingInAgain) {
    // The player walks along a house's wall, a metre beside it, with the camera straight behind her: the house passes
    // beside the lens and then stands out of the picture behind it. Along a wall that goes on to her, there is no
    // room to come in past it, and the camera stays.
    mCamera->SetAspect(16.0f / 9);
    struct Case {
        const char* what;
        float wall, depth, step;
        bool comesIn;
    };
    for (const Case c : {
             Case{"a house on the left", -1, 4, 0.1f, true},
             Case{"a house on the right", 1, 4, 0.1f, true},
             Case{"a house, walked past slowly", -1, 4, 0.02f, true},
             Case{"a long wall", -1, 40, 0.1f, false},
         }) {
        mManager->mCameraQuaternion = mManager->mDesertRotate = Quaternion::Euler(12, 0, 0.001f);
        mRole->Transform()->SetPosition({0, 0, -4});
        Frame(200);
        const float side = c.wall < 0 ? -1 : 1;
        std::vector<Ref<BoxCollider>> blocks;
        // The walls and the roof above them, which overhangs them.
        for (const auto& [size, height] : {std::pair{Vector3{3.2f, 3.9f, c.depth}, 1.95f},
                                           std::pair{Vector3{3.8f, 1.75f, c.depth + 0.35f}, 3.275f}}) {
            const auto block = Spawn<BoxCollider>("House");
            block->SetSize(size);
            block->Transform()->SetPosition({c.wall + side * 1.6f, height, 4});
            block->Object()->SetLayer(Layers::kBuild);
            blocks.push_back(block);
        }
        float last = Distance(), nearest = last;
        bool easingOut = false;
        for (int frame = 0; frame * c.step < 24; ++frame) {
            mRole->Transform()->SetPosition(mRole->Transform()->Position() + Vector3{0, 0, c.step});
            Frame();
            const float now = Distance();
            nearest = std::min(nearest, now);
            if (now > last + 1e-3f) easingOut = true;
            ASSERT_FALSE(easingOut && now < last - 1e-3f) << c.what << ": in again at frame " << frame;
            last = now;
        }
        if (c.comesIn) {
            EXPECT_LT(nearest, 5) << c.what;
        } else {
            EXPECT_GT(nearest, 7.95f) << c.what;
        }
        EXPECT_NEAR(last, 8, 0.05f) << c.what;
        for (const auto& block : blocks) SceneObject::DestroyImmediate(block->Object());
    }
}

TEST_F(CameraProbe, AWallThatTheLineMeetsAtASlantStaysOutOfThePicture) {
    // The village's house and its roof, with the player beside its long wall, looking along it: the line of sight
    // meets the wall at a slant of ten degrees or so, metres out. Stood off the wall by the near plane's reach along
    // the line, the lens would stand a hand's breadth beside the wall, which then filled a third of the picture.
    mCamera->SetAspect(16.0f / 9);
    const std::array<Block, 2> house{Block{{-7, 1.95f, 10}, {3.2f, 3.9f, 4}},
                                     Block{{-7, 3.275f, 10}, {3.8f, 1.75f, 4.35f}}};
    for (const Block& each : house) {
        const auto block = Spawn<BoxCollider>("House");
        block->SetSize(each.size);
        block->Transform()->SetPosition(each.centre);
        block->Object()->SetLayer(Layers::kBuild);
    }
    const Camera& lens = *mManager->mCurrentCamera;
    // The share of the picture, on a grid of rays from the near plane to `reach`, that the house covers.
    const auto covered = [&](float reach) {
        const float up = std::tan(Math::kDegToRad * lens.fieldOfView / 2), across = up * lens.Aspect();
        const Quaternion turned = mCamera->Transform()->Rotation();
        constexpr int kWide = 32, kHigh = 18;
        int hits = 0;
        for (int column = 0; column < kWide; ++column) {
            for (int row = 0; row < kHigh; ++row) {
                const Vector3 ray = turned * Vector3{((column + 0.5f) * 2 / kWide - 1) * across,
                                                     ((row + 0.5f) * 2 / kHigh - 1) * up, 1};
                RayHit hit;
                hits += Physics::Linecast(CameraPosition() + ray * lens.nearClipPlane, CameraPosition() + ray * reach,
                                          hit, 1 << Layers::kBuild);
            }
        }
        return static_cast<float>(hits) / (kWide * kHigh);
    };
    struct Case {
        float x, z, yaw;
    };
    // Where the player stood in the village after walks to the same spot: 0.6 m and 0.5 m from the wall's plane, and
    // nearer it than the near plane reaches.
    for (const Case c : {Case{-4.6f, 12.6f, 80.8f}, Case{-4.41f, 12.51f, 80}, Case{-4.14f, 12.38f, 78.7f}}) {
        mRole->Transform()->SetPosition({c.x, 0, c.z});
        mRole->Transform()->SetEulerAngles({0, c.yaw, 0});
        mManager->mCameraQuaternion = mManager->mDesertRotate = Quaternion::Euler(12, c.yaw, 0.001f);
        Frame(30);
        // Nothing of the house stands before him; swung along the wall at his back, the wall shows down its length
        // beside him, but none of it within a metre of the lens.
        EXPECT_LT(covered(mManager->mSwingYaw != 0 ? 1 : Distance()), 0.03f) << c.x;
        RayHit hit;
        EXPECT_FALSE(Physics::Linecast(CameraPosition(), Looked(), hit, 1 << Layers::kBuild)) << c.x;
        EXPECT_GT(Distance(), 0.7f) << c.x;
        // Nor does any of the near plane lie inside the wall or its roof.
        for (const Vector3 corner : NearPlaneCorners(CameraPosition(), mCamera->Transform()->Rotation(),
                                                     lens.nearClipPlane, lens.fieldOfView, lens.Aspect())) {
            for (const Block& each : house)
                EXPECT_FALSE(each.Holds(corner)) << c.x << ": " << corner.x << ", " << corner.z;
        }
    }
}

TEST_F(CameraProbe, BesideAHouseTheCameraTurnsToThePlayersOpenSideRatherThanStandAtHisBack) {
    // A player walks by hand beside a house's long wall, with the camera turned over his shoulder toward it: the line
    // of sight meets the wall a metre or less behind him, where the camera would stand at his back, his body filling
    // the picture. It turns to his other side, which is open, once.
    mCamera->SetAspect(16.0f / 9);
    mManager->SetmSmooth(true);
    mManager->SetSetPathAutoRotate(true);
    const auto wall = Spawn<BoxCollider>("House");
    wall->SetSize({3.2f, 3.9f, 40});
    wall->Object()->SetLayer(Layers::kBuild);
    struct Case {
        float side, gap;
    };
    for (const Case c : {Case{-1, 0.3f}, Case{-1, 0.6f}, Case{-1, 1}, Case{1, 0.3f}, Case{1, 1}}) {
        // Settled over his shoulder on the wall's side before the wall is there, as he walks up to it.
        wall->Transform()->SetPosition({c.side * 50, 1.95f, 0});
        const float yaw = c.side < 0 ? 20 : -20;
        mManager->mFollowAngleOffset = Quaternion::Euler(0, yaw, 0);
        mManager->mCameraQuaternion = mManager->mDesertRotate = Quaternion::Euler(12, yaw, 0.001f);
        mManager->mLengthcoefficient = mManager->tempScale = 1;
        Frame(10);
        ASSERT_NEAR(Distance(), 8, 0.05f);
        ASSERT_GT(c.side * CameraPosition().x, 0) << "on the wall's side";

        wall->Transform()->SetPosition({c.side * (1.6f + c.gap), 1.95f, 0});
        Frame(200);
        EXPECT_GT(Distance(), 4) << c.side << ", " << c.gap;
        EXPECT_LT(c.side * CameraPosition().x, 0) << "on the open side";
        RayHit hit;
        EXPECT_FALSE(Physics::Linecast(CameraPosition(), Looked(), hit, 1 << Layers::kBuild)) << "in view";
    }
}

TEST_F(CameraProbe, AHandTurnBesideAWallOutlastsThePlayerStandingAndRisesOverHimWhereThereIsRoom) {
    // He has walked north along a house's long wall, to the west of it, with the camera turned by hand to look west
    // across his path, and stands: the camera stands east of him, between him and the wall. It keeps his turn, with
    // or without a fight's framing. Two steps off the wall it rises over him, out of the wall and looking down on
    // him no steeper than 45 degrees. Half a metre off it, no place up to that stands far enough off him to show him:
    // level before the wall, it stood 0.4 m off him and his dithered body filled the picture. It climbs on up the
    // wall instead, to where his plate and his feet stand in the picture, and no further: never straight down on him.
    mCamera->SetAspect(16.0f / 9);
    mManager->SetSetPathAutoRotate(true);
    const Camera& lens = *mManager->mCurrentCamera;
    for (const float gap : {1.8f, 0.4f}) {
        const bool room = gap > 1;
        const Block house{{gap + 1.6f, 1.95f, 0}, {3.2f, 3.9f, 40}};
        const auto wall = Spawn<BoxCollider>("House");
        wall->SetSize(house.size);
        wall->Transform()->SetPosition(house.centre);
        wall->Object()->SetLayer(Layers::kBuild);
        for (const CameraAction action : {CameraAction_None, CameraAction_Attack, CameraAction_Boss}) {
            mManager->mCameraQuaternion = Quaternion::Euler(12, -90, 0.001f);
            TurnByHand(mManager->mCameraQuaternion);
            mManager->SetmSmooth(false);
            mManager->SetCameraAct(action);
            mManager->firstPos = {100, 100, 0};
            float steepest = 0;
            for (int frame = 0; frame < 330; ++frame) {
                if (frame == 30) mManager->CameraMoveEnd();
                Frame();
                steepest = std::max(steepest, std::asin(-mCamera->Transform()->Forward().y) * Math::kRadToDeg);
                if (room) {
                    ASSERT_GE(Distance(), 1 - 1e-3f) << gap << ", " << action << ": out of his body, frame " << frame;
                } else {
                    ASSERT_LT(CameraPosition().x, gap) << action << ": out of the wall, frame " << frame;
                }
            }
            EXPECT_LT(steepest, (room ? 45 : 80) + 0.5f) << gap << ", " << action;
            EXPECT_NEAR(mManager->mCameraQuaternion.EulerAngles().y, 270, 1) << gap << ", " << action << ": his turn";
            EXPECT_EQ(mManager->CameraAct(), action);
            EXPECT_FALSE(mManager->mSmooth()) << action;
            if (room) {
                EXPECT_GT(CameraPosition().x, 0) << gap << ", " << action << ": east of him";
                EXPECT_GT(CameraPosition().y, Looked().y + 1) << gap << ", " << action << ": over him";
                EXPECT_GE(Distance(), 1.5f) << gap << ", " << action << ": off him";
                EXPECT_NEAR(mManager->BodyFade(), BodyFadeAt(Distance()), 0.02f) << gap << ", " << action;
                RayHit hit;
                EXPECT_FALSE(Physics::Linecast(CameraPosition(), Looked(), hit, 1 << Layers::kBuild)) << action;
                for (const Vector3 corner : NearPlaneCorners(CameraPosition(), mCamera->Transform()->Rotation(),
                                                             lens.nearClipPlane, lens.fieldOfView, lens.Aspect())) {
                    EXPECT_FALSE(house.Holds(corner)) << action << ": " << corner.x << ", " << corner.y;
                }
            } else {
                // No room along a wall that runs on 20 m either way: up the wall, looking down on him whole.
                EXPECT_GT(mManager->mRisePitch, 45 - 12) << action << ": up the wall";
                EXPECT_GE(Distance(), 1.5f - 0.05f) << action;
                EXPECT_NEAR(mManager->BodyFade(), BodyFadeAt(Distance()), 0.02f) << action;
                for (const Vector3 point : {Looked() + Vector3{0, 0.9f, 0}, mRole->Transform()->Position()}) {
                    const Vector3 seen = mCamera->WorldToViewportPoint(point);
                    EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
                        << action << ": " << point.y << " m up at " << seen.x << ", " << seen.y;
                }
            }
            // He turns it away from the wall by hand: it comes down behind him as he left it.
            TurnByHand(Quaternion::Euler(12, 90, 0.001f));
            Frame(300);
            EXPECT_NEAR(mManager->mCameraQuaternion.EulerAngles().y, 90, 1) << gap << ", " << action;
            EXPECT_FLOAT_EQ(mManager->mRisePitch, 0) << gap << ", " << action;
            EXPECT_NEAR(CameraPosition().y, Looked().y + Distance() * std::sin(12 * Math::kDegToRad), 0.05f)
                << gap << ", " << action;
        }
        SceneObject::DestroyImmediate(wall->Object());
    }
}

TEST_F(CameraProbe, AWallCloseBehindThePlayerSwingsTheCameraAlongItAndItComesBackOnceItIsGone) {
    // He stands with a wall a step or less behind him, the camera behind him level, under no roof, under a ceiling
    // 2.2 m up, and under a house's eave, its roof 2.4 m up and 0.175 m out over the wall. No place up to 45 degrees
    // over him stands far enough off him to show him: the camera swings round him along the wall, level, before the
    // wall and out of the roof, with its turn kept and his body drawn, where it went on up over his head to 88
    // degrees and looked straight down on him, and later stood a step behind him with his body and plate not drawn.
    // With the wall gone it comes back to its distance.
    mCamera->SetAspect(16.0f / 9);
    struct Case {
        float gap;
        float ceiling;  // Its underside over the ground; 0 for none.
        bool eave;
    };
    const Camera& lens = *mManager->mCurrentCamera;
    for (const Case c : {Case{0.8f, 0, false}, Case{0.5f, 0, false}, Case{0.3f, 0, false}, Case{0.3f, 0, true},
                         Case{0.4f, 2.2f, false}}) {
        const auto wall = Spawn<BoxCollider>("Wall");
        wall->SetSize({20, 3.9f, 0.2f});
        wall->Transform()->SetPosition({0, 1.95f, -c.gap - 0.1f});
        wall->Object()->SetLayer(Layers::kBuild);
        Ref<BoxCollider> overHead;
        if (c.ceiling > 0) {
            overHead = Spawn<BoxCollider>("Ceiling");
            overHead->SetSize({20, 0.2f, 20});
            overHead->Transform()->SetPosition({0, c.ceiling + 0.1f, 0});
            overHead->Object()->SetLayer(Layers::kBuild);
        }
        // The village's roofs: 1.75 m thick over the walls, 4.35 m deep across a house 4 m deep.
        const Block roof{{0, 2.4f + 0.875f, -c.gap + 0.175f - 4.35f / 2}, {20, 1.75f, 4.35f}};
        if (c.eave) {
            overHead = Spawn<BoxCollider>("Roof");
            overHead->SetSize(roof.size);
            overHead->Transform()->SetPosition(roof.centre);
            overHead->Object()->SetLayer(Layers::kBuild);
        }
        mRole->Transform()->SetPosition(Vector3::Zero());
        mRole->Transform()->SetEulerAngles({0, 0, 0});
        const Quaternion turned = Quaternion::Euler(12, 0, 0.001f);
        mManager->mCameraQuaternion = mManager->mDesertRotate = turned;
        mManager->mLengthcoefficient = mManager->tempScale = 1;
        float steepest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Frame();
            steepest = std::max(steepest, std::asin(-mCamera->Transform()->Forward().y) * Math::kRadToDeg);
        }
        const auto where = [&] {
            return ::testing::Message() << c.gap << " m, ceiling " << c.ceiling << (c.eave ? ", under an eave" : "");
        };
        EXPECT_LT(steepest, 45 + 0.5f) << where();
        EXPECT_NEAR(std::asin(-mCamera->Transform()->Forward().y) * Math::kRadToDeg, 12, 0.5f) << where() << ": level";
        EXPECT_LT(Quaternion::Angle(mManager->mCameraQuaternion, turned), 1) << where() << ": its turn";
        // Swung round him along the wall, it looks at him from as far off as his whole body needs; where the wall
        // runs on too far either way for any swing to stand clear of it, it stays level, his body faded.
        EXPECT_NEAR(mManager->BodyFade(), BodyFadeAt(Distance()), 0.02f) << where();
        if (mManager->mSwingYaw != 0) {
            EXPECT_GE(Distance(), 1.9f) << where();
        } else {
            const Vector3 forward = mCamera->Transform()->Forward();
            EXPECT_NEAR(std::atan2(forward.x, forward.z) * Math::kRadToDeg, 0, 1) << where() << ": its heading";
            EXPECT_LT(Distance(), 1.3f) << where();
        }
        for (const Vector3 corner : NearPlaneCorners(CameraPosition(), mCamera->Transform()->Rotation(),
                                                     lens.nearClipPlane, lens.fieldOfView, lens.Aspect())) {
            EXPECT_GT(corner.z, -c.gap) << where() << ": out of the wall";
            if (c.eave) {
                EXPECT_FALSE(roof.Holds(corner)) << where() << ": " << corner.y << ", " << corner.z;
            }
        }
        if (overHead) SceneObject::DestroyImmediate(overHead->Object());
        SceneObject::DestroyImmediate(wall->Object());
        Frame(300);
        // The side rule may have zoomed it in a step on the way, as at any wall.
        EXPECT_NEAR(Distance(), 8 * mManager->mLengthcoefficient, 0.05f) << where() << ": back at its distance";
        EXPECT_NEAR(std::asin(-mCamera->Transform()->Forward().y) * Math::kRadToDeg, 12, 0.5f) << where();
        EXPECT_FLOAT_EQ(mManager->BodyFade(), 1) << where() << ": whole";
    }
}

TEST_F(CameraProbe, OnlyTheRoomAboutThePlayerRaisesTheCameraNotATreeThatHeWalksPastOrStandsBefore) {
    // What the line of sight meets within 2.5 m of the player: a house's wall two steps beside him, the village's old
    // pine (its trunk, 0.35 m square, and its crown, a ball over it, tagged as thin props as the village tags them), a
    // post as thin that nothing tags, and a porch's eave over him, each as he stands and as he walks north at 4 m/s.
    // The wall raises the camera over him, or swings it round him, either way. The pine is passed, walking or
    // standing: the camera stays behind him, level, where a trunk at his back had it rise over him or swing round him
    // as a wall does (the tree is drawn faded there). The untagged post crosses the line only for a moment as he
    // walks past it: the camera looks past it, behind him and level, where it rose to 68 degrees over him and came
    // down over two seconds; once he stands with it at his back it rises or swings. The eave, as broad as a wall,
    // keeps the camera under it, clear of the roof, walking or standing.
    mCamera->SetAspect(16.0f / 9);
    struct Block {
        Vector3 centre, size;
        bool ball;
        bool thin = false;
    };
    const std::vector<Block> wall{{{1.8f + 1.6f, 1.95f, 0}, {3.2f, 3.9f, 40}, false}};
    const std::vector<Block> wallWest{{{-0.8f - 1.6f, 1.95f, 0}, {3.2f, 3.9f, 40}, false}};
    const std::vector<Block> tree{{{-3, 1.75f, 16}, {0.35f, 3.5f, 0.35f}, false, true},
                                  {{-3, 4.1f, 16}, {1.8f, 1.8f, 1.8f}, true, true}};
    const std::vector<Block> post{{{-3, 1.75f, 16}, {0.35f, 3.5f, 0.35f}, false}};
    const std::vector<Block> eave{{{0, 2.75f, -2}, {20, 0.3f, 6}, false}};
    struct Case {
        const char* what;
        const std::vector<Block>& blocks;
        Vector3 from;
        Vector3 turn;
        // Metres a frame, at 30 frames a second.
        Vector3 step;
        bool rises;
    };
    const Vector3 north{0, 0, 4.0f / 30}, east{4.0f / 30, 0, 0}, stands{};
    // On the tree's walk the line behind him meets the trunk 1.75 m back as he passes it 0.6 m to its east.
    const Vector3 besideTheTrunk{-2.4f, 0, 16 + 0.6f / std::tan(20 * Math::kDegToRad)};
    for (const Case c : {
             Case{"beside a wall, standing", wall, {0, 0, 0}, {12, -90, 0.001f}, stands, true},
             Case{"beside a wall, walking along it", wall, {0, 0, -4}, {12, -90, 0.001f}, north, true},
             Case{"walking along a wall, over the shoulder toward it",
                  wallWest,
                  {0, 0, -4},
                  {12, 20, 0.001f},
                  north,
                  true},
             Case{"past the pine, walking", tree, besideTheTrunk - Vector3{0, 0, 8}, {12, 20, 0.001f}, north, false},
             Case{"the pine at his back, standing", tree, besideTheTrunk, {12, 20, 0.001f}, stands, false},
             Case{"past a post, walking", post, besideTheTrunk - Vector3{0, 0, 8}, {12, 20, 0.001f}, north, false},
             Case{"a post at his back, standing", post, besideTheTrunk, {12, 20, 0.001f}, stands, true},
             Case{"under an eave, standing", eave, {0, 0, -2}, {40, 90, 0.001f}, stands, false},
             Case{"under an eave, walking along it", eave, {-6, 0, -2}, {40, 90, 0.001f}, east, false},
         }) {
        std::vector<Ref<Collider>> colliders;
        for (const Block& each : c.blocks) {
            Ref<Collider> collider;
            if (each.ball) {
                const auto ball = Spawn<SphereCollider>("Crown");
                ball->SetRadius(each.size.x / 2);
                collider = ball;
            } else {
                const auto box = Spawn<BoxCollider>("Block");
                box->SetSize(each.size);
                collider = box;
            }
            collider->Transform()->SetPosition(each.centre);
            collider->Object()->SetLayer(Layers::kBuild);
            if (each.thin) collider->Object()->SetTag(std::string(kThinPropTag));
            colliders.push_back(collider);
        }
        const auto inside = [&](Vector3 point) {
            return std::ranges::any_of(c.blocks, [&](const Block& each) {
                const Vector3 off = point - each.centre;
                if (each.ball) return off.Magnitude() < each.size.x / 2;
                return std::abs(off.x) < each.size.x / 2 && std::abs(off.y) < each.size.y / 2 &&
                       std::abs(off.z) < each.size.z / 2;
            });
        };
        mRole->Transform()->SetPosition(c.from);
        mManager->SetmSmooth(false);
        mManager->mLengthcoefficient = mManager->tempScale = 1;
        mManager->mCameraQuaternion = Quaternion::Euler(c.turn);
        TurnByHand(mManager->mCameraQuaternion);
        float steepest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            mRole->Transform()->SetPosition(mRole->Transform()->Position() + c.step);
            Frame();
            steepest = std::max({steepest, mManager->mRisePitch, std::abs(mManager->mSwingYaw)});
            ASSERT_FALSE(inside(CameraPosition())) << c.what << ", frame " << frame;
            ASSERT_GE(Distance(), 1 - 1e-3f) << c.what << ", frame " << frame;
        }
        if (c.rises) {
            EXPECT_TRUE(mManager->mRisePitch > 0 || mManager->mSwingYaw != 0 || mManager->mShoulder != 0)
                << c.what << ": over him, round him or beside him";
        } else {
            EXPECT_EQ(steepest, 0) << c.what;
        }
        EXPECT_NEAR(mManager->mCameraQuaternion.EulerAngles().y, Quaternion::Euler(c.turn).EulerAngles().y, 1)
            << c.what << ": his turn stands";
        // In view, but through what is drawn faded.
        const Vector3 way = Looked() - CameraPosition();
        EXPECT_TRUE(std::ranges::none_of(
            Physics::RaycastAll(Ray{CameraPosition(), way.Normalized()}, way.Magnitude(), 1 << Layers::kBuild),
            [](const RayHit& hit) { return hit.collider->Object()->Tag() != kThinPropTag; }))
            << c.what << ": in view";
        if (&c.blocks == &tree) {
            EXPECT_NEAR(Distance(), 8, 0.05f) << c.what << ": at its distance";
        }
        for (const auto& collider : colliders) SceneObject::DestroyImmediate(collider->Object());
        mRole->Transform()->SetPosition({0, 0, -100});
        Frame(200);
    }
}

TEST_F(CameraProbe, ARoofBesideTheLensOnAnAutomaticPathLeavesTheSideTurnAndTheZoomAlone) {
    // What the line of sight meets turns the follow to the camera's side; a roof beside the lens only brings the
    // camera in.
    mCamera->SetAspect(16.0f / 9);
    mManager->mFollowAngleOffset = Quaternion::Euler(0, 20, 0);
    mManager->mLengthcoefficient = 1;
    mManager->SetAutoRotate(false);
    mManager->SetInAutoFindPath(true);
    const auto roof = Spawn<BoxCollider>("Roof");
    roof->SetSize({1, 4, 2});
    roof->Transform()->SetPosition({-1.4f, 1.2f, -7});
    roof->Object()->SetLayer(Layers::kBuild);
    Frame(5);
    EXPECT_LT(Distance(), 7.1f);
    EXPECT_FALSE(mManager->mIsInTransAngle);
    EXPECT_EQ(mManager->mFollowAngleOffset, Quaternion::Euler(0, 20, 0));
    EXPECT_FLOAT_EQ(mManager->mLengthcoefficient, 1);
    EXPECT_FALSE(mManager->AutoRotate());
}

TEST_F(CameraProbe, TheGroundNeverBringsTheCameraNearerThanItsMarginNorIntoAStepsSide) {
    // A slope that rises steeply a metre behind him, too high to rise over: the camera stands no nearer than the
    // margin; under a roof, where it cannot rise, at the margin.
    const auto ground = AddWall(Layers::kGround);
    ground->Transform()->SetPosition({0, 0, -1});
    ground->Transform()->SetEulerAngles({-40, 0, 0});
    Frame();
    EXPECT_GE(Distance(), 1.5f - 1e-3f);
    const auto roof = Spawn<BoxCollider>("Roof");
    roof->SetSize({20, 0.2f, 20});
    roof->Transform()->SetPosition({0, 2.2f, 0});
    roof->Object()->SetLayer(Layers::kBuild);
    mManager->mRisePitch = 0;
    Frame();
    EXPECT_NEAR(Distance(), 1.5f, 0.05f);
    // The side of a step of the ground, which stands up a metre behind him as a wall does: the margin carried the
    // lens into it.
    ground->Transform()->SetEulerAngles({0, 0, 0});
    mManager->mRisePitch = 0;
    Frame();
    EXPECT_LT(CameraPosition().z, 0);
    EXPECT_GT(CameraPosition().z, -0.9f);
}

TEST_F(CameraProbe, ARowWithoutDistanceNeitherHangsNorLosesTheCamera) {
    auto row = TestCameraRow();
    row->Offset = {};
    CameraParamData::mCameraParamDic.Set(CameraMode_3D, row);
    mManager->ChangeCameraMode(CameraMode_3D, true);
    AddWall(Layers::kDefault);
    Frame(30);
    EXPECT_TRUE(CameraPosition().IsFinite());
    EXPECT_TRUE(std::isfinite(mManager->tempScale));
    EXPECT_TRUE(std::isfinite(mManager->tempCollisionScale));
}

TEST_F(CameraFollow, AJumpSnapsRotationAndZoomInsteadOfEasingThem) {
    // The origin counts as no position yet.
    mRole->Transform()->SetPosition({1, 0, 0});
    Frame();
    mManager->mDesertRotate = Quaternion::Euler(12, 80, 0);
    mManager->tempScale = 0.4f;
    mRole->Transform()->SetPosition({1, 0, 5});
    Frame();
    EXPECT_EQ(mManager->mDesertRotate, mManager->mCameraQuaternion);
    EXPECT_FLOAT_EQ(mManager->tempScale, mManager->mLengthcoefficient);
}

TEST_F(CameraFollow, TheFightEndShotFramesThePlayerFromTheFrontAndHoldsUntilItEnds) {
    // The shot takes the player's unit from the registry afresh.
    mLaunch->AddComponent<UnitObjectManager>()->mRoleObject = mRole;
    Frame();
    mManager->FightEndBegin();
    // The look-at point stands 1.2 up, so the aim lies at its own offset again, one left and two down from it.
    const Vector3 aim{-1, 0.4f, 0};
    EXPECT_LT(Vector3::Distance(CameraPosition(), aim + Vector3{0, 0, 2.5f}), 1e-4f);
    EXPECT_LT(Vector3::Angle(mCamera->Transform()->Forward(), Vector3::Back()), 0.01f);
    // The player turns to the camera, upright.
    const Vector3 facing = mRole->Transform()->EulerAngles();
    EXPECT_NEAR(facing.x, 0, 1e-3f);
    EXPECT_NEAR(facing.y, 360 + std::atan2(-1.0f, 2.5f) * Math::kRadToDeg, 0.01f);

    const Vector3 held = CameraPosition();
    mRole->Transform()->SetPosition({0, 0, 4});
    Frame(3);
    EXPECT_EQ(CameraPosition(), held) << "the shot holds";
    mManager->FightEndFinish();
    EXPECT_FALSE(mManager->FightOver);
    Frame();
    EXPECT_NE(CameraPosition(), held);
}

TEST_F(CameraFollow, DoesNotWaitForTheBirthGlide) {
    mManager->cameraAnim = MakeShared<RoleBornAnimation>();
    mManager->cameraAnim->Play();
    mRole->Transform()->SetPosition({0, 0, 3});
    Frame(2);
    EXPECT_NEAR(Distance(), 8, 0.05f);
    EXPECT_LT(AimError(), 0.1f);
}

TEST_F(CameraFollow, SidesTurnTheFollowOffsetAndLeftRaisesTheAutoRate) {
    mManager->SetLookSide(LookAtFromLeft);
    EXPECT_EQ(mManager->mFollowAngleOffset, Quaternion::Euler(0, 25, 0));
    EXPECT_EQ(mManager->mAutoRotateSpeed, 3);
    EXPECT_TRUE(mManager->AutoRotate());
    mManager->SetLookSide(LookAtFromRight);
    EXPECT_EQ(mManager->mFollowAngleOffset, Quaternion::Euler(0, -20, 0));
    mManager->SetInAutoFindPath(true);
    mManager->SetInAutoFindPath(false);
    EXPECT_EQ(mManager->LookSide(), LookAtAuto);
    EXPECT_EQ(mManager->mAutoRotateSpeed, 1.5f);
}

TEST_F(CameraFollow, LayersShowAndHideByNameAndOnlyPointsAheadAreInView) {
    mCamera->cullingMask = 0;
    mManager->CameraCullLayer("Player", true);
    mManager->CameraCullLayer("NPC", true);
    mManager->CameraCullLayer("NPC", false);
    // A name that is no layer changes nothing.
    mManager->CameraCullLayer("Nowhere", true);
    EXPECT_EQ(mCamera->cullingMask, 1 << Layers::kPlayer);

    EXPECT_TRUE(mManager->IsInCameraView(Looked()));
    EXPECT_FALSE(mManager->IsInCameraView(CameraPosition() * 2 - Looked()));
}

TEST(CameraLineCheck, ASpeedThatDoesNotMoveTheCameraEndsTheCheckAtOnce) {
    const Ref<WalkableDataManager> grid = WalkableDataManager::Instance();
    for (const float speed : {0.0f, -1.0f, NAN}) {
        Vector3 reached;
        EXPECT_FALSE(grid->IsValidForCamera({0, 1, 0}, {0, 1, 20}, speed, reached)) << speed;
    }
}

}  // namespace
}  // namespace kage
