// The camera after the dressing room: it looks again the way it looked before the room and follows him at the default
// distance, where the wheel zooms it, whatever framed him in the room.
#include "camera/camera_registry_test.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace kage {
namespace {

// The player at the origin faces the elder 3 m ahead of him, with the elder's house 5 m ahead: as he stands when he
// has handed a quest in to him.
class DressingRoomCamera : public CameraRegistryTest {
protected:
    DressingRoomCamera() {
        if (!mRole->LookAtPoint) {
            const Ref<SceneObject> looked = SceneObject::Create("LookAt", mRole->Transform());
            looked->Transform()->SetLocalPosition({0, 1.2f, 0});
            mRole->LookAtPoint = looked->Transform();
        }
        mRole->Transform()->SetPosition(Vector3::Zero());
        mRole->Transform()->SetEulerAngles(Vector3::Zero());
        mNpc->Transform()->SetPosition({0, 0, 3});
        mNpc->Transform()->SetEulerAngles({0, 180, 0});
        const Ref<BoxCollider> house = Spawn<BoxCollider>("House");
        house->SetSize({20, 20, 0.2f});
        house->Transform()->SetPosition({0, 0, 5});
        house->Object()->SetLayer(Layers::kBuild);
        // The sample's settings: the camera turns under auto-follow, and the wheel zooms.
        mManager->SetSetPathAutoRotate(true);
        mManager->SetSetMultFiguresZoom(true);
        mManager->InitCameraPosition();
        Run(0.5);
    }

    // Opens the dressing room with a wall of `size` metres across his front, `ahead` metres before him.
    void OpenBeforeAWall(Vector3 size, float ahead) {
        const Ref<BoxCollider> wall = Spawn<BoxCollider>("Wall");
        wall->SetSize(size);
        wall->Transform()->SetPosition({0, 0, ahead});
        wall->Object()->SetLayer(Layers::kBuild);
        Run(0.5);
        mManager->ChangeFahionCameraMode();
        Run(3);
    }

    Vector3 Looked() const { return mRole->LookAtPoint->Position(); }
    float Distance() const { return Vector3::Distance(mCamera->Transform()->Position(), Looked()); }
    // Degrees between the way from the player to the camera, on the ground, and his back.
    float OffHisBack() const {
        Vector3 away = mCamera->Transform()->Position() - Looked();
        away.y = 0;
        return Vector3::Angle(away, -mRole->Transform()->Forward());
    }
    // As the combat screen takes a turn of the wheel away from the player, for a few frames.
    void WheelOut() {
        for (int frame = 0; frame < 10; ++frame) {
            mManager->SetCameraAct(CameraAction_None);
            mManager->SetCameraSize(-0.3f);
            Run(kFrameSeconds);
        }
        Run(2);
    }
};

TEST_F(DressingRoomCamera, AfterTheTalkAndTheRoomTheCameraIsBehindThePlayerAndZooms) {
    ASSERT_LT(OffHisBack(), 25);
    ASSERT_NEAR(Distance(), 8, 0.1f);

    // The talk frames the elder and gives the camera back to auto-follow.
    mManager->SetCameraAct(CameraAction_Task);
    mManager->FocusNPC(kNpcConfig, {0.45f, 1.55f, -2.3f}, {6, 0, 0}, false, false);
    Run(0.5);
    mManager->FocusNPC(0, {}, {}, false, false);
    Run(1);

    // The room turns the camera to the player's front, close up.
    mManager->ChangeFahionCameraMode();
    Run(3);
    ASSERT_EQ(mManager->CameraAct(), CameraAction_Fashion);
    ASSERT_GT(OffHisBack(), 150);
    ASSERT_LT(Distance(), 2);

    // Its close gives the camera the Normal action.
    mManager->SetCameraAct(CameraAction_Normal);
    Run(3);
    EXPECT_EQ(mManager->CameraAct(), CameraAction_Normal);
    EXPECT_LT(OffHisBack(), 25);
    EXPECT_NEAR(Distance(), 8, 0.3f);
    EXPECT_EQ(mManager->mRotateMode, CameraRotateMode_Manul);

    WheelOut();
    EXPECT_EQ(mManager->CameraAct(), CameraAction_None);
    EXPECT_GT(Distance(), 9);
}

// A camera that the player had turned to look along his side, away from the house: the room's close gives that view
// back, rather than one from behind him that he never chose.
TEST_F(DressingRoomCamera, TheRoomsCloseGivesBackTheViewThatThePlayerHadTurned) {
    mManager->mDesertRotate = Quaternion::Euler(12, 90, 0);
    mManager->mTurnedByHand = true;
    mManager->mTurnedByHandAt = Time::Now();
    Run(3);
    ASSERT_LT(Vector3::Angle(mCamera->Transform()->Forward(), Vector3::Right()), 20);

    mManager->ChangeFahionCameraMode();
    Run(3);
    ASSERT_GT(OffHisBack(), 150);
    mManager->SetCameraAct(CameraAction_Normal);
    Run(3);

    const Vector3 looking = mCamera->Transform()->Forward();
    EXPECT_LT(Vector3::Angle({looking.x, 0, looking.z}, Vector3::Right()), 10)
        << "it looks along " << looking.x << ", " << looking.z;
    EXPECT_NEAR(Distance(), 8, 0.3f);
    EXPECT_EQ(mManager->mRotateMode, CameraRotateMode_Manul);
}

// The room opened while the player walks with the stick held, his back to the camera: the stick, held on for a while,
// leaves the camera's turn to his front to run on, and once let go the room shows his front, close up.
TEST_F(DressingRoomCamera, TheRoomOpenedWithTheStickHeldStillTurnsTheCameraToThePlayersFront) {
    ASSERT_LT(OffHisBack(), 25);
    mManager->ChangeFahionCameraMode();
    // As the role's control does in every frame of a held stick.
    for (int frame = 0; frame < 20; ++frame) {
        mManager->SetInAutoMode(false);
        Run(kFrameSeconds);
    }
    Run(3);
    EXPECT_EQ(mManager->CameraAct(), CameraAction_Fashion);
    EXPECT_GT(OffHisBack(), 150) << "the room shows his back";
    EXPECT_LT(Distance(), 2);
}

// Before a wall that he faces a metre off, as at a house's door, the room's camera would stand between him and the
// wall, so near him that his body filled the picture: it turns to a side that has room and frames him from there.
TEST_F(DressingRoomCamera, BeforeAWallTheRoomTurnsToASideWithRoom) {
    OpenBeforeAWall({3, 6, 0.2f}, 1.1f);
    ASSERT_EQ(mManager->CameraAct(), CameraAction_Fashion);
    EXPECT_GT(Distance(), 1.7f) << "the wall holds the lens against him";
    EXPECT_LT(mCamera->Transform()->Position().z, 1) << "the lens stands in the wall";
    EXPECT_GT(OffHisBack(), 60) << "the room shows his back";
}

// Touching a wall that he faces, his face in it, as a walk up to a house leaves him: the profile that has room for the
// lens sees his face in the wall. The room frames him where nothing of the wall stands between the lens and his feet,
// middle and head, nor the points beside them that his arms reach, across the view.
TEST_F(DressingRoomCamera, TouchingAWallTheRoomShowsHisWholeBodyClearOfIt) {
    OpenBeforeAWall({6, 6, 0.2f}, 0.45f);
    ASSERT_EQ(mManager->CameraAct(), CameraAction_Fashion);
    const Vector3 lens = mCamera->Transform()->Position();
    EXPECT_GT(Distance(), 1.7f) << "the wall holds the lens against him";
    Vector3 across = Vector3::Cross(Vector3::Up(), lens);
    across.y = 0;
    across = across.Normalized() * 0.4f;
    for (const float height : {0.15f, 0.9f, 1.65f}) {
        for (const Vector3 point : {Vector3{0, height, 0} + across, Vector3{0, height, 0} - across}) {
            RayHit hit;
            EXPECT_FALSE(Physics::Linecast(lens, point, hit, Layers::Mask({"Build"})))
                << "the wall stands before his body " << height << " m up, the lens at " << lens.x << ", " << lens.z;
        }
    }
}

}  // namespace
}  // namespace kage
