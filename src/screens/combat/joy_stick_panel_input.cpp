
/*
 * Handles touch, mouse and keyboard input for the combat panel and runs its per-frame work.
 * OnUpdate drives timers, cooldowns, zoom and Escape, while the stick and pad callbacks steer the
 * camera and the role. They share a few flags: mOnJoyStickMove says the stick is held, mIsMoving
 * that it has really moved, and mPadMove that a pad drag is under way. These decide whether a
 * second finger pinches or turns the camera, and whether lifting a finger counts as a tap.
 */
#include "camera/camera_manager.h"
#include "combat/client_battle_manager.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "config/core/text_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "fx/ui_effect_manager.h"
#include "game_tools/game_tools.h"
#include "net/transport/game_command.h"
#include "screens/combat/cd_adepter.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/touch_joystick.h"
#include "ui/widgets/touch_pad.h"
#include "unit/anim/animator_component.h"
#include "unit/move/move_component.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

using D = ClientEventDefine;

constexpr int kVerifyEveryFrames = 30;
constexpr float kPinchStep = 0.15f;
// The stick counts as pushed forward strictly within this many degrees of up, and back beyond 180 less it.
constexpr float kForwardCone = 30;
constexpr float kBackCone = 150;
constexpr float kTestPressSeconds = 5;

// An event raised while there is no event manager is dropped without notice.
void Raise(uint16_t id, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

Ref<CameraManager> TheCamera() { return CameraManager::Instance(); }

void SetShown(const Ref<Component>& widget, bool shown) {
    if (widget) widget->Object()->SetActive(shown);
}

void SetSmartRotate(bool on) {
    if (const Ref<CameraManager> camera = TheCamera()) camera->SetSmartRotate(on);
}

void StopRoleControl() {
    if (const Ref<RoleControlManager> control = RoleControlManager::Instance()) control->StopRoleControl();
}

void PickUnderPointer() {
    if (const Ref<RoleControlManager> control = RoleControlManager::Instance()) control->RayCastUnit();
}

}  // namespace

// Everything after the role check, including zoom and Escape, waits until there is a role with an
// animator. Only the base view's update runs before that.
void JoyStickPanel::OnUpdate() {
    IView::OnUpdate();
    const Ref<RoleObject> role = GetRole();
    if (!role || !role->AnimatorComponent) return;
    ShowBuffProgress();
    // A layout waiting for a carrier's link is tried again next frame; cooldowns, zoom and Escape go on meanwhile.
    if (role->CheckSkillVisble && CheckSkillLayout()) role->CheckSkillVisble = false;
    // Adds up frame time until the role's mAtkUpTime is reached, then clears the attack press and
    // starts over. With a limit of 0.5 seconds the press is cleared about twice a second. The
    // count stands still while the role is hurt.
    if (!role->AnimatorComponent->isHurt()) {
        mAtkUpIndex += Time::Delta();
        if (mAtkUpIndex >= role->mAtkUpTime) {
            mAtkUpIndex = 0;
            role->mAtkPress = false;
        }
    }
    CheckCD();
    if (mSkill6CD) mSkill6CD->OnUpdate();
    ClickPoint();
    const Ref<CameraManager> camera = TheCamera();
    // The fashion camera action keeps its own framing: both the wheel and the pinch leave the
    // camera size alone while it is active.
    const bool fashion = camera && camera->CameraAct() == CameraAction_Fashion;
    if (const float wheel = Input::Axis("Mouse ScrollWheel"); wheel != 0 && camera && !fashion) {
        camera->SetCameraAct(CameraAction_None);
        camera->SetCameraSize(wheel);
    }
    // Runs on frames whose count divides by 30, so about twice a second at 60 frames per second.
    if (Time::FrameCount() % kVerifyEveryFrames == 0) VertifyCD();

    // A held stick or pressed key rules out pinching, because one of the two fingers is then busy
    // with something else.
    const bool pinchAllowed = mCanControl && !mOnJoyStickMove && !mOnKeyPress && Input::TouchCount() >= 2;
    if (pinchAllowed) {
        const Touch first = Input::GetTouch(0);
        const Touch second = Input::GetTouch(1);
        const bool began = first.phase == TouchPhase::Began || second.phase == TouchPhase::Began;
        // A new pinch compares with where its own fingers came down, not with where the last one ended.
        if (!mPinching || began) {
            oldPosition1 = first.position;
            oldPosition2 = second.position;
        } else if ((first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved) && camera && !fashion) {
            camera->SetCameraAct(CameraAction_None);
            distance =
                isEnlarge(oldPosition1, oldPosition2, first.position, second.position) ? kPinchStep : -kPinchStep;
            // The zoom step has a fixed size, however far the fingers moved. Going from 200 to 230
            // pixels apart gives 0.15, and from 230 back to 210 gives -0.15. The positions are
            // stored afterwards so that the next frame compares with this one.
            camera->SetCameraSize(distance);
            oldPosition1 = first.position;
            oldPosition2 = second.position;
        }
    }
    // Stored after the block, so that the first frame of a pinch still sees false and merely
    // records where the fingers are.
    mPinching = pinchAllowed;

    // An Escape that ended an edit in a field is the field's.
    if (Input::KeyWentDown(Key::Escape) && !Input::IsKeyForText(Key::Escape)) {
        const Ref<GUIManager> gui = GUIManager::Instance();
        // Escape first goes to views that close on it; the exit question appears only if
        // DestroyEscCloseView reports that it closed none. The box's data is set before the view
        // is created.
        if (gui && !gui->DestroyEscCloseView()) {
            IView::SetUIData("MessageBoxPanel",
                             Any(MakeShared<ClientConstDefine::MessageBoxPanelData>(
                                 2, TextData::GetText("UI_EXIT_01"), TextData::GetText("UI_Team_43"), Any(),
                                 Delegate<void(const Any&)>{this, &JoyStickPanel::onOkBtn}, nullptr)));
            gui->CreateView("MessageBoxPanel");
        }
    }
}

// The comparison is strict, so fingers that moved but kept their distance count as closing and
// give the negative step.
bool JoyStickPanel::isEnlarge(Vector2 oldP1, Vector2 oldP2, Vector2 newP1, Vector2 newP2) {
    return Vector2::Distance(newP1, newP2) > Vector2::Distance(oldP1, oldP2);
}

// Angles are in degrees, with 0 as up and positive values to the left. So 20 gives Off, 30 and 150
// give Left, 151 gives Off again, and -30 gives Right: the limits themselves belong to the sides.
JoyStickPanel::SideRotation JoyStickPanel::SideRotationFor(float angle) {
    if (angle < -kBackCone || angle > kBackCone || (angle > -kForwardCone && angle < kForwardCone))
        return SideRotation::Off;
    return angle >= kForwardCone ? SideRotation::Left : SideRotation::Right;
}

void JoyStickPanel::ClickPoint() {
    if (Input::PointerWentDown()) {
        const Vector2 at = Input::PointerPosition();
        Raise(D::PointDownScreen, Any::Of(Vector3{at.x, at.y, 0}));
    }
}

void JoyStickPanel::onOkBtn(const Any&) { GameTools::Quit(); }

// Marks the stick as held, which stops pinching and lets OnMove turn the camera with a second
// finger.
void JoyStickPanel::OnJoyStickDown(Ref<SceneObject>, bool down) {
    LogManager::Log(" OnJoyStickDown ");
    mOnJoyStickMove = down;
    if (mPad) mPad->ResetTouch();
}

// The direction arrow and the fast-run area appear at the first movement of a push, but not for a
// carrier. mIsMoving is set in either case, so that releasing the stick is not taken for a tap.
void JoyStickPanel::OnMoveJoyStick(const Any& argument) {
    const std::optional<float> angle = argument.TryAs<float>();
    if (!angle) return;
    const Ref<RoleObject> role = GetRole();
    if (mMoveDirect && !mMoveDirect->Object()->ActiveSelf() && role && !role->mIsCarrier) {
        SetShown(mFastRunRect, true);
        mMoveDirect->Object()->SetActive(true);
    }
    mIsMoving = true;
    MoveDirect(*angle);
}

void JoyStickPanel::MoveDirect(float angle) {
    const SideRotation side = SideRotationFor(angle);
    const Ref<CameraManager> camera = TheCamera();
    // Near straight forward or back the camera stops turning along. This holds during a pad drag
    // too, whereas turning it on is left out then, so that the stick does not work against the
    // finger on the pad.
    if (camera && side == SideRotation::Off) {
        camera->SetSmartRotate(false);
    } else if (camera && !mPadMove) {
        camera->SetSmartRotate(true);
        camera->SetSmartRotateLeft(side == SideRotation::Left);
    }
    if (mMoveDirect) mMoveDirect->SetLocalEulerAngles({0, 0, angle});
}

// Hides the effect but keeps the object, unlike CollectJoystickEff2, which destroys its effect and
// clears the reference so that a second call does nothing.
void JoyStickPanel::CollectJoystickEff() {
    if (mJoyStickEff) mJoyStickEff->SetActive(false);
}

void JoyStickPanel::CollectJoystickEff2() {
    if (!mJoyStickEff2) return;
    UIEffectManager::DestoryEffect(mJoyStickEff2);
    mJoyStickEff2 = nullptr;
}

void JoyStickPanel::OnJoyStickUp(Ref<SceneObject>, bool down) {
    LogManager::Log(" OnJoyStickUp ");
    CollectJoystickEff();
    CollectJoystickEff2();
    sPressedFastRunBtn = false;
    // A touch of the stick that never moved it is a tap on whatever lies under it.
    if (!mIsMoving) PickUnderPointer();
    // Cleared only after the tap test above has read it; clearing it earlier would turn the end of
    // a real move into a pick.
    mIsMoving = false;
    SetShown(mFastRunTrigger, false);
    SetShown(mFastRunRect, false);
    if (mMoveDirect) mMoveDirect->Object()->SetActive(false);
    mOnJoyStickMove = down;
    if (mPad) mPad->ResetTouch();
    SetSmartRotate(false);
    StopRoleControl();
}

// Ends a stick move by event instead of by touch. The cleanup matches OnJoyStickUp, but this
// method makes no tap test of its own and sets mOnJoyStickMove to false outright instead of taking
// a passed state.
void JoyStickPanel::OnCancelJoyStickMove(const Any&) {
    LogManager::Log(" OnCancelJoyStickMove ");
    if (mJoystick) mJoystick->OnUp(true);
    mIsMoving = false;
    SetShown(mFastRunTrigger, false);
    SetShown(mFastRunRect, false);
    if (mMoveDirect) mMoveDirect->Object()->SetActive(false);
    mOnJoyStickMove = false;
    if (mPad) mPad->ResetTouch();
    SetSmartRotate(false);
    StopRoleControl();
}

// In a fight, or without a role, the fast-run offer is withdrawn and the pressed state is cleared;
// otherwise the trigger is shown if it is not showing yet.
void JoyStickPanel::OnShowFastRunButton(const Any&) {
    const Ref<RoleObject> role = GetRole();
    if (!role || role->LogicState == GameDefine::LS_FIGHTING) {
        sPressedFastRunBtn = false;
        if (mFastRunRect && mFastRunRect->Object()->ActiveSelf()) {
            SetShown(mFastRunTrigger, false);
            SetShown(mFastRunRect, false);
        }
        return;
    }
    if (mFastRunTrigger && !mFastRunTrigger->Object()->ActiveSelf()) SetShown(mFastRunTrigger, true);
}

void JoyStickPanel::OnEnter() {
    const Ref<RoleObject> role = GetRole();
    // Fast run is refused while the role sits, carries, flies or is using a skill.
    if (!role || role->mSitDownState || role->isCarryState() || !role->MoveComponent || role->MoveComponent->mIsFly ||
        !role->AnimatorComponent || role->AnimatorComponent->isSkill())
        return;
    // The area is shown by OnMoveJoyStick and hidden when the stick is released, so its active
    // flag limits fast run to a push in progress.
    if (!mFastRunRect || !mFastRunRect->Object()->ActiveSelf()) return;
    // Hiding the area before sending means a second press in the same push sends no further
    // command.
    SetShown(mFastRunTrigger, false);
    SetShown(mFastRunRect, false);
    sPressedFastRunBtn = true;
    GameCommand::SendFastRun();
    PlaySkill9Effect();
    PlaySkill10Effect();
}

void JoyStickPanel::OnPadMoveStart() {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    // Returns before mPadMove is set, so OnMove ignores the drag and the camera stays put.
    if (prefs && prefs->IsGoBlowRainState) return;
    mPadMove = true;
    const Vector2 at = Input::PointerPosition();
    // The starting point is kept for OnPadPressUp, which measures how far the pointer has
    // travelled.
    mLastPos = {at.x, at.y, 0};
    if (const Ref<RoleControlManager> control = RoleControlManager::Instance()) control->TapPressed();
    if (const Ref<CameraManager> camera = TheCamera()) camera->CameraMoveStart();
}

void JoyStickPanel::OnMove(Vector2) {
    if (!mPadMove) return;
    const Ref<CameraManager> camera = TheCamera();
    if (!camera) return;
    // Turning the camera by hand takes over from the automatic turning that the stick may have
    // started.
    camera->SetSmartRotate(false);
    camera->SetmSmooth(false);
    // Two fingers on the pad alone pinch; with the stick held the second one turns the camera.
    const int touches = Input::TouchCount();
    if (touches == 1 || (touches > 1 && mOnJoyStickMove)) camera->CameraRotation();
}

void JoyStickPanel::OnPadMoveEnd() {
    mPadMove = false;
    if (const Ref<CameraManager> camera = TheCamera()) camera->CameraMoveEnd();
}

// A release strictly less than kTapPixels from the point stored in OnPadMoveStart is a tap and
// picks what lies there.
void JoyStickPanel::OnPadPressUp() {
    const Vector2 at = Input::PointerPosition();
    if (Vector2::Distance(Vector2{mLastPos.x, mLastPos.y}, at) < kTapPixels) {
        PickUnderPointer();
    } else if (const Ref<RoleControlManager> control = RoleControlManager::Instance()) {
        // A drag is no tap: its press picks nothing later.
        control->mTapPressRay.reset();
    }
}

void JoyStickPanel::onResetCamera(Ref<SceneObject>) {
    const Ref<CameraManager> camera = TheCamera();
    if (!camera) return;
    // Smoothing is turned back on because OnMove switches it off during a pad drag.
    camera->SetmSmooth(true);
    camera->SetAutoRotate(true);
    if (camera->NeedResetCamera()) {
        camera->ResetCamera();
        PlayResetCameraEffect();
    } else {
        Raise(D::TipsPanel_ShowTip, TextData::GetText("UI_sys_SightNowRight"));
    }
    // Set on both paths, which also ends the CameraAction_None that zooming leaves behind.
    camera->SetCameraAct(CameraAction_Normal);
}

// An argument that is not a bool changes nothing. Leaving the handstand also sends the role's
// position and yaw, with the yaw converted from degrees by kDegreesToServerRadians; entering it
// sends nothing from here.
void JoyStickPanel::SetHandStandState(const Any& argument) {
    const Ref<RoleObject> role = GetRole();
    const std::optional<bool> on = argument.TryAs<bool>();
    if (!role || !on) return;
    HandStandBool = *on;
    role->isHandStand = *on ? 1 : 0;
    if (!*on) {
        const float yaw = role->Transform()->EulerAngles().y * kDegreesToServerRadians;
        GameCommand::RequstRoleCustomStop(role->Transform()->Position(), yaw, 1);
    }
}

void JoyStickPanel::CuttingWoodEvent(const Any&) { OnAttack(); }

// The value 1 hides the stick image; any other value, or an argument of another type, shows it.
void JoyStickPanel::OnPaiZhaoCreateJoyStickEvent(const Any& argument) {
    SetShown(mJoyStickImage, argument.TryAs<int64_t>().value_or(0) != 1);
}

void JoyStickPanel::TestButton() {
    struct Binding {
        Key key;
        void (JoyStickPanel::*press)();
    };
    // A table of key and member function, so a plain press needs one more entry. OnJump and
    // OnSkill11 are called separately below, and M triggers both OnSkill8 and, after it, OnJump.
    static constexpr Binding kKeys[] = {
        {Key::O, &JoyStickPanel::OnSkill4},     {Key::I, &JoyStickPanel::OnSkill3},
        {Key::U, &JoyStickPanel::OnSkill2},     {Key::J, &JoyStickPanel::OnSkill1},
        {Key::K, &JoyStickPanel::OnAttack},     {Key::L, &JoyStickPanel::OnSkill5},
        {Key::N, &JoyStickPanel::OnUpSkill7},   {Key::M, &JoyStickPanel::OnSkill8},
        {Key::Space, &JoyStickPanel::OnSkill6},
    };
    for (const Binding& binding : kKeys) {
        if (Input::KeyWentDown(binding.key)) (this->*binding.press)();
    }
    if (Input::KeyWentDown(Key::M)) OnJump(nullptr, true);
    if (Input::KeyWentDown(Key::B)) OnSkill11();
}

// The loop has no end of its own, so the routine runs until its owner stops it. The first press
// comes after five seconds, not at once.
Routine JoyStickPanel::test() {
    for (;;) {
        co_await Seconds{kTestPressSeconds};
        OnSkill5();
    }
}

}  // namespace kage
