/*
 * Runs the combat screen's joystick panel frame by frame and checks where its skill buttons land,
 * which way the stick turns the camera and how a pinch zooms. The layout tests set up the role,
 * the scene or a form's row, then raise the role's CheckSkillVisble flag and run a frame, in which
 * the panel places its buttons and lowers the flag. Whatever the layout depends on must be set
 * before that frame. The pinch test feeds touches and reads the panel's distance.
 */
#include "camera/camera_manager.h"
#include "combat_screen_fixture.h"
#include "config/combat/change_role_data.h"
#include "engine/core/input.h"
#include "scene/loading_manager.h"

namespace kage {
namespace {

class Layout : public CombatScreenTest {
protected:
    static constexpr int64_t kForm = 77;

    Layout() {
        for (const int64_t skill : {1001, 1002, 1003, 1004}) Info(skill);
        Prop("Tricks", 2);
        GiveRecord("SkillColumnRecord", 6, {{12, 1001, 1002, 1003, 1004, 0}});
        for (int slot = 0; slot < 3; ++slot)
            mIconRoots[slot] = Place<RectTransform>(std::string("RB/RB/Skill") + std::to_string(slot + 1));
        // A place unlike any the layouts assign, set before Open so that the panel takes it as the
        // template's.
        mIconRoots[0]->SetAnchoredPosition({-10, -10});
        Open();
    }

    void SetForm(int64_t id) {
        Var form;
        form.SetInt64(id);
        mRole->DataObject->UpdateProperty("TransfigurationModel", form);
    }

    // Returns the same row the table holds, so a test can still change its fields until LayOut
    // runs. The row goes into the table before SetForm announces its id, and each call replaces
    // the row of the call before.
    Shared<ChangeRoleData> Form() {
        const Shared<ChangeRoleData> row = MakeShared<ChangeRoleData>();
        row->Skill01 = row->Skill02 = row->Skill03 = 1001;
        row->Attack01 = row->Roll = 1;
        SkillData::mChangeRoleDic[kForm] = row;
        SetForm(kForm);
        return row;
    }

    // One frame of the panel with the layout asked for.
    void LayOut() {
        mRole->CheckSkillVisble = true;
        Frames(1, 0.02);
    }

    Ref<RectTransform> mIconRoots[3];
};

TEST_F(Layout, AFormWithTwoSkillsMovesTheFirstTwoAndLeavesTheThird) {
    Form()->ShowSkillCount = 2;
    const Vector2 third = RootAt(2);
    LayOut();
    EXPECT_EQ(RootAt(0), (Vector2{-286, 174}));
    EXPECT_EQ(RootAt(1), (Vector2{-174, 284}));
    EXPECT_EQ(RootAt(2), third);
    EXPECT_FALSE(RootShown(3));
    EXPECT_FALSE(mRole->CheckSkillVisble);

    // Leaving the form puts the buttons back where the template had them.
    SetForm(0);
    LayOut();
    EXPECT_EQ(RootAt(0), (Vector2{-10, -10}));
    EXPECT_TRUE(mPanel->mResetCameraBtn->ActiveSelf());
    EXPECT_FALSE(RootShown(4));
}

TEST_F(Layout, TheArtifactButtonShowsInTheNormalFormOnlyWithAnArtifactSkill) {
    for (const int64_t artifact : {0, 1004}) {
        mRole->mArtifactId = artifact;
        Form();
        LayOut();
        EXPECT_FALSE(RootShown(11)) << "a form hides it: " << artifact;
        SetForm(0);
        LayOut();
        EXPECT_EQ(RootShown(11), artifact != 0) << artifact;
    }
}

TEST_F(Layout, AQuitableFormPutsTheResumeButtonBesideTheSkills) {
    const Shared<ChangeRoleData> row = Form();
    row->IsQuitCR = true;
    row->Attack01 = 0;
    LayOut();
    EXPECT_EQ(RootAt(0), (Vector2{-294, 158}));
    EXPECT_EQ(RootAt(2), (Vector2{-151, 294}));
    EXPECT_EQ(mPanel->mSkillResume->Object()->GetComponent<RectTransform>()->AnchoredPosition(), (Vector2{-53, 254}));
    EXPECT_TRUE(mPanel->mSkillResume->Object()->ActiveSelf());
    EXPECT_FALSE(mPanel->mAttack->Object()->ActiveSelf());
}

TEST_F(Layout, TheThreeSkillJobHidesTheFourthButton) {
    mRole->Job = 98;
    LayOut();
    EXPECT_EQ(RootAt(1), (Vector2{-259, 252}));
    EXPECT_FALSE(RootShown(3));
}

// The flag must stay raised while the layout is put off, yet the same frames go on running
// cooldowns: ten of 0.02 s make 0.2 s, twice the cooldown's 0.1 s.
TEST_F(Layout, ACarrierWithoutItsLinkWaitsWhileCooldownsRunOn) {
    mRole->mIsCarrier = true;
    CoolDownType(20000001, {1001});
    mEvents->DispatchEvent(ClientEventDefine::Role_SkillCD, CoolDown(20000001, 0, 0.1f, 1));
    mRole->CheckSkillVisble = true;
    Frames(10, 0.02);
    EXPECT_TRUE(mRole->CheckSkillVisble);
    EXPECT_FALSE(CoolDownOf(1001)->InCD());
}

TEST_F(Layout, TheGuideSceneHidesTheSecondaryButtons) {
    const Ref<LoadingManager> loading = mLaunch->AddComponent<LoadingManager>();
    loading->CurrentSceneName = "10610000";
    LayOut();
    EXPECT_FALSE(RootShown(11));
    EXPECT_FALSE(mPanel->mResetCameraBtn->ActiveSelf());
    EXPECT_FALSE(mPanel->mJump->Transform()->Parent()->Parent()->Object()->ActiveSelf());
}

// Both ends of each range count as sideways: 30 and 150 give Left, -30 and -150 give Right, while
// 29.9 and 150.1 give Off.
TEST(StickDirection, TurnsTheCameraSidewaysOnlyForASidewaysStick) {
    using Side = JoyStickPanel::SideRotation;
    struct Case {
        float angle;
        Side side;
    };
    for (const Case& each : {Case{0, Side::Off}, Case{29.9f, Side::Off}, Case{30, Side::Left}, Case{150, Side::Left},
                             Case{150.1f, Side::Off}, Case{-30, Side::Right}, Case{-150, Side::Right},
                             Case{-150.1f, Side::Off}, Case{180, Side::Off}})
        EXPECT_EQ(JoyStickPanel::SideRotationFor(each.angle), each.side) << each.angle;
}

class Pinch : public CombatScreenTest {
protected:
    Pinch() {
        Open();
        mCameras = mLaunch->AddComponent<CameraManager>();
    }
    Ref<CameraManager> mCameras;
};

TEST_F(Pinch, ComparesEachStepWithTheLastOfItsOwnPinch) {
    InputFeed::TouchDown(1, {100, 100});
    InputFeed::TouchDown(2, {200, 100});
    Frames(1, 0.02);
    // The fingers coming down zoom nothing.
    EXPECT_FLOAT_EQ(mPanel->distance, 0.1f);
    // The gap grows from 100 to 200, which gives 0.15; the next move narrows it from 200 to 150
    // and gives -0.15. The sign carries the direction, not the size of the step.
    InputFeed::TouchMove(2, {300, 100});
    Frames(1, 0.02);
    EXPECT_FLOAT_EQ(mPanel->distance, 0.15f);
    InputFeed::TouchMove(2, {250, 100});
    Frames(1, 0.02);
    EXPECT_FLOAT_EQ(mPanel->distance, -0.15f);
    EXPECT_EQ(mCameras->CameraAct(), CameraAction_None);

    InputFeed::TouchUp(1, {100, 100});
    InputFeed::TouchUp(2, {250, 100});
    Frames(2, 0.02);
    // A new pinch far wider than where the last ended starts from its own fingers.
    InputFeed::TouchDown(1, {0, 0});
    InputFeed::TouchDown(2, {900, 0});
    Frames(1, 0.02);
    // Measured against the old pinch's last gap of 150, a gap of 900 would have counted as
    // widening and turned the value to 0.15.
    EXPECT_FLOAT_EQ(mPanel->distance, -0.15f);
    InputFeed::TouchMove(2, {800, 0});
    Frames(1, 0.02);
    EXPECT_FLOAT_EQ(mPanel->distance, -0.15f);

    // Not while a button is held.
    mPanel->mOnKeyPress = true;
    // Widening from 800 to 990 would give 0.15 if it were read, so an unchanged -0.15 shows the
    // step was skipped.
    InputFeed::TouchMove(2, {990, 0});
    Frames(1, 0.02);
    EXPECT_FLOAT_EQ(mPanel->distance, -0.15f);
    InputFeed::ReleaseAll();
}

}  // namespace
}  // namespace kage
