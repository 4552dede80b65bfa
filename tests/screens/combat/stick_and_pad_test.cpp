// What the combat screen's move stick, fast run, camera pad, reset button, hand stand and keys hand on: to the camera
// manager, to the player's control (a pick of what lies under the pointer), to the server and to the tips.
#include <gmock/gmock.h>

#include "camera/camera_manager.h"
#include "combat_screen_fixture.h"
#include "common/client_event_define.h"
#include "config/combat/skill_rows.h"
#include "config/core/text_data.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "fx/ui_effect_fixture.h"
#include "support/game/recording_sender.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/touch_joystick.h"
#include "ui/widgets/touch_pad.h"
#include "unit/move/move_component.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_control_manager.h"

namespace kage {
namespace {

using Events = ClientEventDefine;
using testing::ElementsAre;
using testing::IsEmpty;

// A player stands 10 m ahead of the main camera, under the pointer at the screen's centre, so that a pick shows him.
// The four main skills are announced when cast, so that the announcements tell which button a key pressed.
class StickAndPad : public CombatScreenTest {
protected:
    static constexpr Vector2 kCentre{200, 150};

    StickAndPad() {
        Prop("Tricks", 2);
        GiveRecord("SkillColumnRecord", 6, {{12, 1001, 1002, 1003, 1004, 0}});
        for (const int64_t skill : {1001, 1002, 1003, 1004}) {
            Info(skill);
            const Shared<SkillInfo> row = MakeShared<SkillInfo>();
            row->mSkillFuncType = SkillFuncType_Specail2;
            SkillData::mSkillInfoDic[skill] = row;
        }
        mRole->AutoFightComponent = mRole->Object()->AddComponent<AutoFightComponent>();
        mRole->MoveComponent = mRole->Object()->AddComponent<MoveComponent>();
        Place<TouchJoystick>("Joystick")->thumb = Place<RectTransform>("Joystick/Thumb");
        Place<Image>("Joystick");
        Place<Image>("TouchJoystickPos");
        Place<RectTransform>("Joystick/Direct/jipao");
        Place<Image>("Joystick/Direct/FastRunTrigger");
        Place<TouchPad>("FreeLookTouchPad");
        Open();
        JoyStickPanel::sPressedFastRunBtn = false;

        Screen::SetDisplaySize(400, 300);
        mEye->Object()->SetTag("MainCamera");
        const Ref<PlayerObject> other = Spawn<PlayerObject>("Other");
        other->Ident = ObjID(4, 1);
        other->Object()->Transform()->SetPosition({0, 0, 10});
        const Ref<SceneObject> body = SceneObject::Create("Body", other->Object()->Transform());
        body->SetTag("Player");
        body->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        Point(kCentre);
    }
    ~StickAndPad() override { JoyStickPanel::sPressedFastRunBtn = false; }

    void Point(Vector2 at) {
        InputFeed::Hover(at);
        Step();
    }
    bool Shown(const Ref<Component>& widget) const { return widget->Object()->ActiveSelf(); }

    Ref<CameraManager> mCameras = mLaunch->AddComponent<CameraManager>();
    Ref<RoleControlManager> mControl = mLaunch->AddComponent<RoleControlManager>();
    Ref<Camera> mEye = Spawn<Camera>("Eye");
    Shared<List<Any>> mPicks = RecordEvents(Events::ShowOtherPlayerInfo);
    Shared<List<Any>> mTips = RecordEvents(Events::TipsPanel_ShowTip);
};

TEST_F(StickAndPad, ASidewaysStickTurnsTheCameraAsideUnlessThePadDrags) {
    mPanel->OnMoveJoyStick(Any(45.0f));
    EXPECT_TRUE(Shown(mPanel->mMoveDirect));
    EXPECT_TRUE(Shown(mPanel->mFastRunRect));
    EXPECT_TRUE(mCameras->SmartRotate());
    EXPECT_TRUE(mCameras->SmartRotateLeft());
    EXPECT_NEAR(mPanel->mMoveDirect->LocalEulerAngles().z, 45, 1e-3);

    mPanel->OnMoveJoyStick(Any(-90.0f));
    EXPECT_TRUE(mCameras->SmartRotate());
    EXPECT_FALSE(mCameras->SmartRotateLeft());
    mPanel->OnMoveJoyStick(Any(10.0f));
    EXPECT_FALSE(mCameras->SmartRotate());

    // While the pad drags the camera, the stick leaves the side turn alone and only turns its arrow.
    mPanel->OnPadMoveStart();
    mPanel->OnMoveJoyStick(Any(90.0f));
    EXPECT_FALSE(mCameras->SmartRotate());
    EXPECT_NEAR(mPanel->mMoveDirect->LocalEulerAngles().z, 90, 1e-3);
}

TEST_F(StickAndPad, ReleasingTheStickHidesItsHintsAndPicksOnlyAfterATouchThatNeverMovedIt) {
    mPanel->OnJoyStickDown(nullptr, true);
    mPanel->OnJoyStickUp(nullptr, true);
    mPanel->OnJoyStickUp(nullptr, false);
    EXPECT_EQ(mPicks->Count(), 2) << "a tap on the stick picks, on press and on release";
    EXPECT_FALSE(mPanel->mOnJoyStickMove);

    mPanel->OnJoyStickDown(nullptr, true);
    mPanel->OnMoveJoyStick(Any(60.0f));
    mPanel->OnShowFastRunButton(Any());
    ASSERT_TRUE(Shown(mPanel->mFastRunTrigger));
    mPanel->OnJoyStickUp(nullptr, false);
    EXPECT_EQ(mPicks->Count(), 2);
    EXPECT_FALSE(Shown(mPanel->mMoveDirect));
    EXPECT_FALSE(Shown(mPanel->mFastRunRect));
    EXPECT_FALSE(Shown(mPanel->mFastRunTrigger));
    EXPECT_FALSE(mCameras->SmartRotate());

    // A cancel ends the touch as a release does, without a pick.
    mPanel->OnJoyStickDown(nullptr, true);
    mPanel->OnMoveJoyStick(Any(60.0f));
    mEvents->DispatchEvent(Events::CancelJoyStickMove, Any());
    EXPECT_FALSE(mPanel->mOnJoyStickMove);
    EXPECT_FALSE(mPanel->mIsMoving);
    EXPECT_FALSE(Shown(mPanel->mMoveDirect));
    EXPECT_FALSE(mCameras->SmartRotate());
    EXPECT_EQ(mPicks->Count(), 2);
}

TEST_F(StickAndPad, TheFastRunIsAskedForOnceTheFingerReachesItsTrigger) {
    const Shared<RecordingSender> sender = RecordingSender::Install();
    mPanel->OnMoveJoyStick(Any(0.0f));
    mPanel->OnShowFastRunButton(Any());
    ASSERT_TRUE(Shown(mPanel->mFastRunTrigger));
    mPanel->OnEnter();
    EXPECT_THAT(sender->TakeCustoms(), ElementsAre("303"));
    EXPECT_TRUE(JoyStickPanel::sPressedFastRunBtn);
    EXPECT_FALSE(Shown(mPanel->mFastRunTrigger));
    EXPECT_FALSE(Shown(mPanel->mFastRunRect));
    mPanel->OnEnter();
    EXPECT_THAT(sender->TakeCustoms(), IsEmpty()) << "the hint is gone";

    // In a fight the offer is withdrawn, and the trigger cannot be reached.
    mPanel->OnMoveJoyStick(Any(0.0f));
    mPanel->mFastRunRect->Object()->SetActive(true);
    mPanel->OnShowFastRunButton(Any());
    mRole->LogicState = GameDefine::LS_FIGHTING;
    mPanel->OnShowFastRunButton(Any());
    EXPECT_FALSE(JoyStickPanel::sPressedFastRunBtn);
    EXPECT_FALSE(Shown(mPanel->mFastRunTrigger));
    EXPECT_FALSE(Shown(mPanel->mFastRunRect));
    mPanel->OnEnter();
    EXPECT_THAT(sender->TakeCustoms(), IsEmpty());
}

TEST_F(StickAndPad, APadTouchThatMovesLessThanFivePixelsIsATap) {
    for (const auto& [moved, picks] : {std::pair{4.9f, 1}, {5.0f, 0}}) {
        mPicks->Clear();
        Point(kCentre);
        mPanel->OnPadMoveStart();
        EXPECT_TRUE(mPanel->mPadMove);
        Point({kCentre.x + moved, kCentre.y});
        mPanel->OnPadMoveEnd();
        mPanel->OnPadPressUp();
        EXPECT_FALSE(mPanel->mPadMove);
        EXPECT_EQ(mPicks->Count(), picks) << moved;
    }
}

TEST_F(StickAndPad, TheResetButtonResetsAnAskewCameraAndOtherwiseSaysItIsRight) {
    // Serves the reset's flash, so that its request shows.
    const Ref<UIEffectShelf> effects = mLaunch->AddComponent<UIEffectShelf>();
    TextData::mTextDic.Set("UI_sys_SightNowRight", "Right.");
    mCameras->SetmSmooth(false);
    mCameras->SetAutoRotate(false);
    mPanel->onResetCamera(nullptr);
    TextData::mTextDic.Remove("UI_sys_SightNowRight");
    ASSERT_EQ(mTips->Count(), 1);
    EXPECT_EQ((*mTips)[0].Text(), "Right.");
    EXPECT_EQ(effects->loads, 0);
    EXPECT_TRUE(mCameras->mSmooth());
    EXPECT_TRUE(mCameras->AutoRotate());
    EXPECT_EQ(mCameras->CameraAct(), CameraAction_Normal);

    // A player who faces aside leaves the camera askew: it is reset, with the flash and without the tip.
    mRole->LookAtPoint = SceneObject::Create("LookAtPoint", mRole->Transform())->Transform();
    mRole->LookAtPoint->SetRotation(Quaternion::Euler(0, 90, 0));
    mPanel->onResetCamera(nullptr);
    EXPECT_EQ(mTips->Count(), 1);
    EXPECT_EQ(effects->loads, 1);
    EXPECT_EQ(mCameras->CameraAct(), CameraAction_Normal);
}

TEST_F(StickAndPad, StandingUpFromTheHandsTellsTheServerWhereThePlayerStopped) {
    const Shared<RecordingSender> sender = RecordingSender::Install();
    mEvents->DispatchEvent(Events::SendHandStandState, Any(true));
    EXPECT_TRUE(mPanel->HandStandBool);
    EXPECT_EQ(mRole->isHandStand, 1);
    EXPECT_THAT(sender->TakeCustoms(), IsEmpty());

    mRole->Transform()->SetPosition({1, 2, 3});
    mRole->Transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    mEvents->DispatchEvent(Events::SendHandStandState, Any(false));
    EXPECT_FALSE(mPanel->HandStandBool);
    EXPECT_EQ(mRole->isHandStand, 0);
    EXPECT_THAT(sender->TakeCustoms(), ElementsAre("301 0 1f 2f 3f 1.5707964f 1"));
}

// Escape asks whether to leave the game, unless it closed a panel or ended an edit in a text field.
TEST_F(StickAndPad, EscapeAsksToLeaveOnlyWhenNothingElseTookIt) {
    Spawn<GUIManager>();
    const auto escape = [this] {
        IView::SetUIData("MessageBoxPanel", Any());
        InputFeed::KeyDown(Key::Escape);
        Frames(1, 0.02);
        InputFeed::KeyUp(Key::Escape);
        Frames(1, 0.02);
        return IView::GetUIData("MessageBoxPanel").TryAs<Shared<ClientConstDefine::MessageBoxPanelData>>();
    };
    const auto box = escape();
    ASSERT_TRUE(box && *box);
    EXPECT_EQ((*box)->msg_type, 2);
    EXPECT_EQ((*box)->msg_info, TextData::GetText("UI_EXIT_01"));
    EXPECT_EQ((*box)->msg_title, TextData::GetText("UI_Team_43"));

    Input::SetEditingText(true);
    EXPECT_FALSE(escape()) << "the field's Escape";
    Input::SetEditingText(false);
    IView::SetUIData("MessageBoxPanel", Any());
}

// The keys, polled in the map's order: each main skill's key casts that skill, and M both calls the second partner
// and jumps.
TEST_F(StickAndPad, EachKeyPressesItsOwnButton) {
    const Shared<List<Any>> casts = RecordEvents(Events::RoleSkill_ButtonUp);
    const Shared<List<Any>> jumps = RecordEvents(Events::BreakAutoPath);
    const struct {
        Key key;
        int slot;
    } keys[] = {{Key::J, 0}, {Key::U, 1}, {Key::I, 2}, {Key::O, 3}};
    for (const auto& [key, slot] : keys) {
        casts->Clear();
        InputFeed::KeyDown(key);
        Step();
        mPanel->TestButton();
        InputFeed::KeyUp(key);
        Step();
        mPanel->mIcons[slot]->onUp();
        // A cast locks the player's control for some frames; the next key is pressed with it back.
        mControl->mUnControlIndex = mControl->mUnControlCount;
        ASSERT_FALSE(casts->IsEmpty()) << slot;
        EXPECT_EQ(casts->Last().As<int64_t>(), 1001 + slot);
    }
    InputFeed::KeyDown(Key::M);
    Step();
    mPanel->TestButton();
    EXPECT_EQ(jumps->Count(), 1);
}

}  // namespace
}  // namespace kage
