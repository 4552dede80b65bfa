// Camera animations: a rig takes the camera for frames / frame rate seconds and gives it back; the role-birth glide.
#include "camera/anim_curves_container.h"
#include "camera/camera_anim_rules.h"
#include "camera/camera_registry_test.h"
#include "camera/camera_test.h"
#include "camera/role_born_animation.h"
#include "config/combat/skill_data.h"
#include "config/core/game_data.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween_animation.h"
#include "net/model/game_scene_obj.h"
#include "support/game/model_shelf.h"
#include "ui/hud/hud_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// The id under which the fixture files its row; the literal 12 in the parameter strings below must
// stay equal to it.
constexpr int kRow = 12;

// A rig template whose child "Eye" carries the camera.
class CameraAnimation : public CameraRegistryTest {
protected:
    // Files the row and the rig template under names that must agree: the row's "Spin" leads to
    // the shelf entry "Prefab/CameraAnimation/Spin", and its "Eye" to the child made here. A test
    // that wants a failure breaks one of these links, by an unknown row id or an emptied shelf.
    CameraAnimation() {
        auto row = MakeShared<SkillCameraAnimation>();
        row->CameraAnimation = "Spin";
        row->mCameraChildName = "Eye";
        row->mFollowParent = true;
        row->mFov = 40;
        row->mRotate = 1;
        SkillData::mCameraAnimationDic.Set(kRow, row);
        SceneObject::Create("Eye", mRig->Transform())->Transform()->SetLocalPosition({0, 2, -5});
        mRig->SetActive(false);
        mShelf->models.Set("Prefab/CameraAnimation/Spin", mRig);
    }
    // The row table is static and outlives the fixture, so it is emptied here; otherwise the row
    // would still be there for later tests.
    ~CameraAnimation() override { SkillData::mCameraAnimationDic.Clear(); }

    // Looks at the camera's direct parent by name, so it holds for whichever rig is running. The
    // parent is tested first because a free camera has none.
    bool InRig() const {
        const Ref<SceneTransform> parent = mCamera->Transform()->Parent();
        return parent && parent->Object()->Name() == "Eye";
    }

    // Initialized before the constructor's body runs, which already hangs "Eye" on it.
    Ref<SceneObject> mRig = SceneObject::Create("Spin");
};

TEST(CameraAnimRules, TheParameterIsARowAndFramesCountedAtTheTargetRate) {
    // Without a comma and a frame count there is no result at all, whereas a count that is not a
    // number still gives a result, with 0 frames.
    EXPECT_EQ(ParseCameraAnimParam("12"), std::nullopt);
    const auto parsed = ParseCameraAnimParam("12,30");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->id, 12);
    EXPECT_EQ(parsed->frames, 30);
    EXPECT_EQ(ParseCameraAnimParam("12,many")->frames, 0);
    EXPECT_FLOAT_EQ(CameraAnimSeconds(30, 30), 1);
    // 45 frames at 60 a second last 45 / 60 = 0.75 seconds.
    EXPECT_FLOAT_EQ(CameraAnimSeconds(45, 60), 0.75f);
    // An engine without a frame cap counts 30 frames a second, never a division by zero.
    EXPECT_FLOAT_EQ(CameraAnimSeconds(30, 0), 1);
    // A negative rate falls back to 30 as well: 60 / 30 = 2 seconds.
    EXPECT_FLOAT_EQ(CameraAnimSeconds(60, -1), 2);
}

// Follows one animation through its whole life: start, a refused second start, the end by its
// timer, and the return of the camera's parent, probe and field of view.
TEST_F(CameraAnimation, ASkillAnimationHoldsTheCameraInItsRigForItsFramesThenGivesItBack) {
    mManager->StartCameraAnimation("12,30", mNpc);
    ASSERT_TRUE(mManager->IsCameraAnimation());
    EXPECT_TRUE(InRig());
    EXPECT_FALSE(mProbe->isActive);
    EXPECT_EQ(mCamera->fieldOfView, 40);
    EXPECT_EQ(mManager->CameraAnimationBoss, Ref<IUnitObject>(mNpc));
    // The rig stands at the unit, turned like it, and the camera faces its front.
    ASSERT_TRUE(mManager->mCameraAnimationGo);
    EXPECT_EQ(mManager->mCameraAnimationGo->Transform()->Position(), mNpc->Transform()->Position());
    EXPECT_LT(Vector3::Angle(mCamera->Transform()->Forward(), Vector3::Back()), 0.1f);

    // A second start while it runs is refused.
    const Ref<SceneObject> rig = mManager->mCameraAnimationGo;
    // The longer count would show if this start were accepted: the animation would still be
    // running at the 1.2 seconds reached below.
    mManager->StartCameraAnimation("12,90", mNpc);
    EXPECT_EQ(mManager->mCameraAnimationGo, rig);

    // The 30 frames last one second, so 0.8 is still inside the animation and the further 0.4
    // takes it past the end.
    Run(0.8);
    EXPECT_TRUE(mManager->IsCameraAnimation());
    Run(0.4);
    EXPECT_FALSE(mManager->IsCameraAnimation());
    EXPECT_FALSE(mCamera->Transform()->Parent());
    EXPECT_TRUE(mProbe->isActive);
    EXPECT_EQ(mCamera->fieldOfView, TestCameraRow()->Fov);
    // The rig's destruction shows after a further step; the reference then tests false although it
    // was never reset here.
    Step();
    EXPECT_FALSE(rig);
}

TEST_F(CameraAnimation, OnlyBossKindsAndEventNpcsPlayTheirSkillAnimations) {
    // A kind that is refused by itself. The script set below lets the same unit through with its
    // kind unchanged.
    mNpc->NpcType = 2;
    mManager->StartCameraAnimation("12,30", mNpc);
    EXPECT_FALSE(mManager->IsCameraAnimation());
    mNpc->SetScript("EventNpc");
    mManager->StartCameraAnimation("12,30", mNpc);
    EXPECT_TRUE(mManager->IsCameraAnimation());

    // While a boss's animation is recorded the player's own and any transition are refused.
    mManager->EndAnimCamera();
    mManager->StartCameraAnimation("12,30", mNpc);
    // Clears the running flag alone and leaves the boss recorded, so the two refusals that follow
    // cannot come from the flag.
    mManager->mIsCameraAnimation = false;
    mManager->StartCameraAnimation("12,30", mRole);
    mManager->StartTransCameraAnimation("12,30", mNpc->Transform());
    EXPECT_FALSE(mManager->IsCameraAnimation());
}

TEST_F(CameraAnimation, BadParametersAndMissingRowsAreLoggedAndLeaveTheCameraFree) {
    mManager->StartCameraAnimation("12", mNpc);
    EXPECT_TRUE(mLog.Contains(" OnCameraAnimationStartEvent error:12"));
    mManager->StartTransCameraAnimation("12", mNpc->Transform());
    EXPECT_TRUE(mLog.Contains(" StartTransCameraAnimation error:12"));
    // This parameter is well formed, unlike the two before it, but id 0 is refused with the same
    // message as a bad one.
    mManager->StartBossDieCameraAnimation("0,30", mNpc);
    EXPECT_TRUE(mLog.Contains(" OnCameraAnimationStartEvent error:0,30"));

    // A missing row after the probe went off switches it on again.
    mManager->StartCameraAnimation("99,30", mNpc);
    EXPECT_TRUE(mLog.Contains("SkillCameraAnimation null:99"));
    EXPECT_FALSE(mManager->IsCameraAnimation());
    // The probe goes off at the start of an animation, so a start that fails must switch it back
    // on itself.
    EXPECT_TRUE(mProbe->isActive);

    // A template that does not load.
    mShelf->models.Clear();
    // The row is found this time and the failure comes later, at loading the rig. The end timer is
    // armed even so, which the dialogue check below relies on.
    mManager->StartCameraAnimation("12,30", mNpc);
    EXPECT_TRUE(mLog.Contains("LoadSkillCamera Error"));
    EXPECT_FALSE(mManager->IsCameraAnimation());
    EXPECT_TRUE(mProbe->isActive);
    mLog.Clear();
    // Its end timer, when it fires, leaves alone the camera that a dialogue holds meanwhile.
    mManager->FocusNPC(kNpcConfig, {0, 1, 2}, {10, 0, 0}, false, false);
    // The rotation is kept now and compared after 1.2 seconds, later than the one second at which
    // the failed animation's timer fires.
    const Quaternion held = mCamera->Transform()->Rotation();
    Run(1.2);
    EXPECT_LT(Quaternion::Angle(mCamera->Transform()->Rotation(), held), 0.01f);
    mManager->FocusNPC(0, {}, {}, false, false);
}

// End timers are named after the unit's ident, and an end acts on the camera if its ident is that
// of the running animation. Both rules are checked: the first by restarting the same unit, the
// second by an end sent for another ident.
TEST_F(CameraAnimation, AStaleEndTimerNeverEndsALaterAnimation) {
    mManager->StartCameraAnimation("12,15", mNpc);
    mManager->StopAllCameraAnimation();
    EXPECT_TRUE(mProbe->isActive);
    // The timer has to go with the animation. Left armed, it would carry the right ident and cut
    // short the next animation of the same unit.
    EXPECT_FALSE(mTimers->HasTimer("TimerCameraAnimationStartEvent_" + mNpc->Ident.ToString()));
    // The same unit again, longer: its own timer is armed, not the half-second one of the first.
    mManager->StartCameraAnimation("12,60", mNpc);
    // One second is past the first animation's 15 frames (0.5 seconds) but inside the second's 60
    // (2 seconds); the next run brings the total to 2.2.
    Run(1);
    EXPECT_TRUE(mManager->IsCameraAnimation());
    Run(1.2);
    EXPECT_FALSE(mManager->IsCameraAnimation());

    // A timer armed for one ident and firing during another's animation leaves the other alone.
    mManager->StartCameraAnimation("12,60", mNpc);
    // The second argument is the ident the timer was armed for; "9-9" is not the unit that is
    // playing.
    mManager->OnTimerCameraAnimationEndEvent({Any(""), Any("9-9")});
    EXPECT_TRUE(mManager->IsCameraAnimation());
    mManager->EndCamera("9-9");
    EXPECT_TRUE(mManager->IsCameraAnimation());
    mManager->EndCamera(mNpc->Ident.ToString());
    EXPECT_FALSE(mManager->IsCameraAnimation());
}

// Unlike a skill animation, a boss's death is not refused while another runs: the old rig is
// destroyed and a new one takes the camera.
TEST_F(CameraAnimation, ABossDeathReplacesTheRigOfTheOneBefore) {
    mManager->StartBossDieCameraAnimation("12,30", mNpc);
    const Ref<SceneObject> first = mManager->mCameraAnimationGo;
    ASSERT_TRUE(first);
    mManager->StartBossDieCameraAnimation("12,30", mNpc);
    // Gives the first rig's destruction a frame to take effect before its reference is tested.
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(mManager->mCameraAnimationGo);
    EXPECT_TRUE(InRig());
    mManager->EndBossDieCamera(mNpc->Ident.ToString());
    EXPECT_FALSE(mManager->IsCameraAnimation());
}

TEST_F(CameraAnimation, ASceneAnimationPlaysAtTheOriginAndItsEndRestoresTheView) {
    const auto raised = RecordEvents(ClientEventDefine::NewGuideFightSetCamera);
    // Any start value other than 1 would do: the check at the end expects 1, so it shows that the
    // end of the animation wrote the setting.
    mPrefs->SetViewAngle(3);
    mManager->StartSceneCameraAnimation("12,30");
    ASSERT_TRUE(mManager->mCameraAnimationGo);
    EXPECT_EQ(mManager->mCameraAnimationGo->Transform()->Position(), Vector3::Zero());
    Run(1.2);
    EXPECT_FALSE(mManager->IsCameraAnimation());
    EXPECT_EQ(mPrefs->ViewAngle(), 1);
    EXPECT_EQ(raised->Count(), 1);
}

// The displays are hidden by moving their object to another layer while the animation runs. They
// must come back both by the timer and at once when the start fails for want of a row.
TEST_F(CameraAnimation, ASceneAnimationWithoutItsRowGivesTheHeadUpDisplaysBack) {
    const Ref<SceneObject> root = SceneObject::Create("UIRoot");
    const Ref<SceneObject> extend = SceneObject::Create("CanvasExtend", root->Transform());
    const Ref<SceneObject> huds = SceneObject::Create("HUD", extend->Transform());
    for (const Ref<SceneObject>& part : {root, extend, huds}) part->AddComponent<RectTransform>();
    // Added after the UIRoot, CanvasExtend and HUD objects, so the tree is complete when the
    // manager comes up.
    mLaunch->AddComponent<HUDManager>();
    mManager->StartSceneCameraAnimation("12,30");
    EXPECT_EQ(huds->Layer(), Layers::Find("InVisible"));
    Run(1.2);
    EXPECT_EQ(huds->Layer(), Layers::Find("HUD"));

    mManager->StartSceneCameraAnimation("99,30");
    EXPECT_TRUE(mLog.Contains("SkillCameraAnimation null:99"));
    // Checked without running any time, so the failed start itself must have put the layer back.
    EXPECT_EQ(huds->Layer(), Layers::Find("HUD"));
    EXPECT_FALSE(mManager->IsCameraAnimation());
    mLog.Clear();
}

TEST_F(CameraAnimation, APathRigFliesThroughItsWaypointsShiftedToTheAnchor) {
    // The row's name and the shelf entry change together, because the name is the last part of the
    // path the rig is loaded from.
    SkillData::mCameraAnimationDic.Get(kRow)->CameraAnimation = "Eye";
    mShelf->models.Set("Prefab/CameraAnimation/Eye", mRig);
    const Ref<PathAnimation> path = mRig->AddComponent<PathAnimation>();
    path->waypoints = {{0, 3, 0}, {2, 3, 0}, {4, 3, 0}};
    path->duration = 1;
    path->lookAtPosition = {0, 0, 10};
    const Ref<SceneObject> anchor = SceneObject::Create("Anchor");
    anchor->Transform()->SetPosition({10, 0, 20});
    mManager->StartTransCameraAnimation("12,60", anchor->Transform());
    ASSERT_TRUE(InRig());
    // The path takes 1 second and the animation 60 frames, or 2 seconds, so at 1.1 the flight is
    // over while the rig still exists.
    Run(1.1);
    const Ref<SceneTransform> root = mManager->mCameraAnimationGo->Transform();
    // The last waypoint (4, 3, 0) plus the anchor (10, 0, 20) gives (14, 3, 20); the look-at point
    // moves likewise from (0, 0, 10) to (10, 0, 30).
    EXPECT_LT(Vector3::Distance(root->Position(), {14, 3, 20}), 0.01f);
    EXPECT_LT(Vector3::Angle(root->Forward(), Vector3{10, 0, 30} - root->Position()), 0.5f);
    Run(1);
    EXPECT_FALSE(mManager->IsCameraAnimation());
}

class RoleBirthGlide : public CameraTest {
protected:
    // Supplies the setting, a straight curve from 0 to 1 and the glide itself. In the setting the
    // seventh number, 1, is read back as m_MontionTime, and the three after it, 0, 2, -4, are the
    // end point the camera reaches.
    RoleBirthGlide() {
        GameData::mGameDataDic.Set("ChangeSceneCamera", "0,3,-6,20,0,0,1,0,2,-4,10,0,0");
        const Ref<SceneObject> curves = SceneObject::Create("Curves");
        curves->AddComponent<AnimCurvesContainer>()->curves.Add(AnimationCurve::Linear(0, 0, 1, 1));
        curves->SetActive(false);
        mShelf->model = curves;
        IResManager::SetInstance(mShelf);
        mManager->cameraAnim = mGlide;
    }
    // The settings table and the resource manager instance are shared by the whole program; the
    // instance would otherwise point at a shelf that goes with this fixture.
    ~RoleBirthGlide() override {
        GameData::mGameDataDic.Clear();
        IResManager::SetInstance(nullptr);
    }

    Shared<RoleBornAnimation> mGlide = MakeShared<RoleBornAnimation>();
    Ref<ModelShelf> mShelf = mLaunch->AddComponent<ModelShelf>();
};

TEST_F(RoleBirthGlide, ItGlidesToTheEndPoseAndHoldsItUntilThePlayerMovesAway) {
    mGlide->InitAnimData({});
    mGlide->Play();
    EXPECT_EQ(mGlide->m_MontionTime, 1);
    Frame(15);
    EXPECT_TRUE(mGlide->Running());
    Frame(30);
    EXPECT_LT(Vector3::Distance(mCamera->Transform()->Position(), {0, 2, -4}), 0.01f);
    // Reaching the end pose does not finish the glide: 30 frames later it is still running and
    // holds the camera.
    Frame(30);
    EXPECT_TRUE(mGlide->Running());
    // The end point goes with the player; once it is farther from the start than it was, the glide ends.
    mRole->Transform()->SetPosition({0, 0, 5});
    // The move shifts the end from (0, 2, -4) to (0, 2, 1). Its distance from the start at (0, 3,
    // -6) grows from about 2.2 to about 7.1, which ends the glide.
    Frame();
    EXPECT_FALSE(mGlide->Running());
    EXPECT_FALSE(mManager->cameraAnim);
    EXPECT_TRUE(mManager->turnToFollow());
}

TEST_F(RoleBirthGlide, WithoutItsCurvesOrWithAShortSettingItFallsBackSafely) {
    // A short setting reads its missing values as 0.
    GameData::mGameDataDic.Set("ChangeSceneCamera", "0,3");
    // With no curves to load, Play must leave the glide stopped instead of running without them.
    mShelf->model = nullptr;
    mGlide->InitAnimData({});
    mGlide->Play();
    EXPECT_FALSE(mGlide->Running());
    EXPECT_EQ(mGlide->m_PointList[2], 0);
    Frame();
}

}  // namespace
}  // namespace kage
