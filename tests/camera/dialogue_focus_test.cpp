// Dialogue focus: framing an NPC or the player with the layers switched, and the role-creation camera's flights.
#include "camera/camera_registry_test.h"
#include "camera/kotrel_blur.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween_animation.h"

namespace kage {
namespace {

// Drives the camera manager through dialogue framing and role-creation flights, on the base
// fixture's player and an NPC at (4, 0, 4). A focus call sets the camera's pose and layer mask at
// once, so the tests check them without running a frame, while a flight needs Run to tick it to
// its end. Focus state lives in the manager and the camera's mask until an ending call: FocusNPC
// with config id 0, or FocusPlayer with false. The layer tests instead move the models themselves
// between layers.
class DialogueFocus : public CameraRegistryTest {
protected:
    // The base constructor has already placed the NPC and set up the manager. A yaw of 90 makes
    // the NPC face +x, so a swapped axis or sign shows in the expected positions. With every layer
    // visible at the start, a hidden one can only come from the focus.
    DialogueFocus() {
        mNpc->Transform()->SetRotation(Quaternion::Euler({0, 90, 0}));
        mCamera->cullingMask = Layers::kEverything;
    }

    // Reads the mask afresh at each call, so it can be asked before and after a focus ends.
    bool Shows(std::string_view layer) const { return Layers::IsInMask(Layers::Find(layer), mCamera->cullingMask); }
    Vector3 CameraPosition() const { return mCamera->Transform()->Position(); }
};

TEST_F(DialogueFocus, AFocusFramesTheNpcShowsTheTalkLayerAndHoldsTheCamera) {
    // The camera's yaw is the NPC's 90 plus 180, and that 270 turns the offset (0, 1, 2) into (-2,
    // 1, 0), which puts the camera at (2, 1, 4). The 10 is its pitch.
    mManager->FocusNPC(kNpcConfig, {0, 1, 2}, {10, 0, 0}, false, false);
    // The camera faces the NPC's face: looking along -x, two units ahead of it in camera space is toward the NPC.
    EXPECT_LT(Vector3::Distance(CameraPosition(), Vector3{4, 0, 4} + Vector3{-2, 1, 0}), 1e-4f);
    EXPECT_NEAR(mCamera->Transform()->EulerAngles().x, 10, 1e-3f);
    EXPECT_TRUE(Shows("Talk"));
    EXPECT_TRUE(Shows("NPC"));
    for (const char* hidden : {"Monster", "Player", "HUD", "Effect"}) EXPECT_FALSE(Shows(hidden)) << hidden;
    EXPECT_TRUE(mManager->GetInActAnimation());
    EXPECT_FALSE(mManager->mSmooth());
    EXPECT_FALSE(mRole->mShowTarget);

    // It stays where it was put while the world moves.
    const Vector3 held = CameraPosition();
    // Run calls OnLateUpdate in each frame, so a camera still following the player would drift
    // from the held position.
    Run(0.2);
    EXPECT_EQ(CameraPosition(), held);

    // Config id 0 finds nobody and ends it.
    mManager->FocusNPC(0, {}, {}, false, false);
    EXPECT_FALSE(Shows("Talk"));
    for (const char* shown : {"Monster", "Player", "HUD", "Effect"}) EXPECT_TRUE(Shows(shown)) << shown;
    EXPECT_FALSE(mManager->GetInActAnimation());
    EXPECT_TRUE(mManager->mSmooth());
    EXPECT_TRUE(mRole->mShowTarget);
}

TEST_F(DialogueFocus, TheTalkCameraPointFramesTheNpcWhenAskedAndLooksAtItOnRequest) {
    const Ref<SceneObject> point = SceneObject::Create("TalkCameraPoint", mNpc->Transform());
    point->Transform()->SetLocalPosition({0.5f, 1.6f, 3});
    point->Transform()->SetLocalRotation(Quaternion::Euler({0, 180, 0}));
    mNpc->TalkCameraPoint = point->Transform();
    // The point's world yaw is 90 + 180 = 270. Its local z of 3 enters the offset as -3, and the
    // turn gives (3, 1.6, 0.5), so the camera stands at (7, 1.6, 4.5), not at the point's own
    // world position, whose z is 3.5.
    mManager->FocusNPC(kNpcConfig, {9, 9, 9}, {30, 0, 0}, false, true);
    // The point's forward (-x here) and the offset (0.5, 1.6, -3) turned by it; the caller's offset is ignored.
    const Quaternion facing = point->Transform()->Rotation();
    EXPECT_LT(Vector3::Distance(CameraPosition(), Vector3{4, 0, 4} + facing * Vector3{0.5f, 1.6f, -3}), 1e-4f);
    EXPECT_LT(Vector3::Angle(mCamera->Transform()->Forward(), point->Transform()->Forward()), 0.01f);

    // The NPC still has its talk point, but the last flag is now false. The fourth argument aims
    // the camera at the NPC's position from wherever the offset put it.
    mManager->FocusNPC(kNpcConfig, {0, 1, 2}, {}, true, false);
    EXPECT_LT(Vector3::Angle(mCamera->Transform()->Forward(), Vector3{4, 0, 4} - CameraPosition()), 0.01f);
}

TEST_F(DialogueFocus, APlayerFocusLeavesThePlayerShownWhenItEndsAndTurnsTheBlurOff) {
    const Ref<Kotrel_Blur> blur = mCamera->Object()->AddComponent<Kotrel_Blur>();
    // The manager takes the camera's blur when it is set up on the camera.
    mManager->Init(mRole, mCamera, CameraMode_3D);
    // The fixture's first Init ran before the blur was added, hence the second one above. Without
    // it the manager would not hold this blur.
    ASSERT_EQ(mManager->mBlur, blur);
    // Clearing the Player bit first proves that the focus itself shows the player. The bit stays
    // set after the focus ends, so the mask from before it is not simply put back.
    CameraRegistryTest::mCamera->cullingMask &= ~(1 << Layers::Find("Player"));
    mManager->FocusPlayer(true, {0, 1, 3}, {}, true);
    EXPECT_TRUE(Shows("Player"));
    EXPECT_FALSE(Shows("NPC"));
    EXPECT_TRUE(Shows("Talk"));
    mManager->FocusPlayer(false, {}, {}, false);
    EXPECT_TRUE(Shows("Player"));
    EXPECT_TRUE(Shows("NPC"));
    EXPECT_FALSE(Shows("Talk"));
    EXPECT_FALSE(blur->Enabled());
    EXPECT_FALSE(mManager->GetInActAnimation());
}

TEST_F(DialogueFocus, LayersMoveOnlyForVisibleNpcsAndNeverForPlayers) {
    const auto model = [](const Ref<IUnitObject>& unit) {
        unit->ModelObject = SceneObject::Create("Model", unit->Transform());
        SceneObject::Create("Part", unit->ModelObject->Transform());
        // Both models start on the NPC layer, the player's too, so a switch that picked units by
        // layer alone would also catch the player.
        unit->ModelObject->SetLayer(Layers::Find("NPC"));
    };
    model(mNpc);
    model(mRole);
    const int talk = Layers::Find("Talk");
    mNpc->SelfVisible = false;
    mManager->SetOneNpcLayer(kNpcConfig, "Talk");
    EXPECT_NE(mNpc->ModelObject->Layer(), talk);
    mNpc->SelfVisible = true;
    mManager->SetOneNpcLayer(kNpcConfig, "Talk");
    // Checks the child part rather than the model's root: the switch has to reach the whole
    // hierarchy.
    EXPECT_EQ(mNpc->ModelObject->Transform()->GetChild(0)->Object()->Layer(), talk);

    // Back to the NPC layer first, or the next check would pass on the result of the previous
    // call.
    mNpc->ModelObject->SetLayer(Layers::Find("NPC"));
    mManager->SetAllCanSeeNpcLayer("", "NPC", "Talk");
    EXPECT_EQ(mNpc->ModelObject->Layer(), talk);
    EXPECT_NE(mRole->ModelObject->Layer(), talk);
    mManager->SetPlayerLayer("Talk");
    EXPECT_EQ(mRole->ModelObject->Layer(), talk);
}

TEST_F(DialogueFocus, TheRoleCreationCameraFliesTheNamedGlideAndCallsBackOnArrival) {
    const Ref<SceneObject> camera = SceneObject::Create("CreateCamera");
    camera->AddComponent<PathAnimation>();
    const Ref<SceneObject> glide = SceneObject::Create("Glide");
    glide->Transform()->SetPosition({0, 2, 0});
    const Ref<PathAnimation> authored = glide->AddComponent<PathAnimation>();
    authored->waypoints = {{0, 2, 2}, {0, 2, 4}};
    authored->duration = 0.5f;
    authored->orientation = PathOrientation::LookAtPosition;
    authored->lookAtPosition = {0, 0, 10};
    // The path ends in the two numbers given to MoveCreateCamera, 1 and 3. The shelf answers an
    // unknown path with nothing, so the flight depends on this exact key.
    mShelf->models.Set("Prefab/Character/Other/CameraGlide_1_3", glide);
    int arrived = 0;
    mManager->MoveCreateCamera(camera, 1, 3, [&arrived] { ++arrived; });
    // 0.7 s leaves a margin past the authored 0.5 s. At the last waypoint (0, 2, 4), looking at
    // (0, 0, 10) means facing along (0, -2, 6).
    Run(0.7);
    EXPECT_EQ(arrived, 1);
    EXPECT_LT(Vector3::Distance(camera->Transform()->Position(), {0, 2, 4}), 1e-3f);
    EXPECT_LT(Vector3::Angle(camera->Transform()->Forward(), Vector3{0, -2, 6}), 0.5f);

    mManager->MoveCreateCamera(camera, {5, 1, 0}, {0, 90, 0}, 0.3f, [&arrived] { arrived += 10; });
    Run(0.5);
    // Adding 10 tells the two callbacks apart: 11 means one call of each, while a repeat of the
    // first would give 12 and of the second 21.
    EXPECT_EQ(arrived, 11);
    EXPECT_LT(Vector3::Distance(camera->Transform()->Position(), {5, 1, 0}), 1e-3f);
    EXPECT_NEAR(camera->Transform()->EulerAngles().y, 90, 0.1f);
}

}  // namespace
}  // namespace kage
