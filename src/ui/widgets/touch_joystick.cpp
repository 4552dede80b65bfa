/*
 * Turns the place of a thumb, moved by a finger or by keys, into the values of two axes, which
 * drive a transform and raise events. The pointer handlers and SimulateKeys set thumbPosition, and
 * UpdateJoystick works from it on each update of a visible stick. A dynamic stick stays hidden
 * until a touch begins where it may appear, then takes over that finger and hides again at its
 * release. OnUp is the common way back to rest.
 */
#include "ui/widgets/touch_joystick.h"

#include "camera/camera_manager.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/interfaces/i_joy_stick_panel.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer_system.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/touch_pad.h"

namespace kage {

namespace {

// A drag longer than this, along either axis, offers the fast run.
constexpr float kFastRunReach = 120;

bool IsZero(Vector2 values) { return values.x == 0 && values.y == 0; }

// Takes a point measured from the canvas's origin. A point on a dividing line is in neither half:
// x = 0 is neither left nor right. UserDefined ends in the default, since InArea tests userArea
// instead.
bool IsInRegion(JoystickArea area, Vector2 point) {
    const bool left = point.x<0, right = point.x> 0, top = point.y > 0, bottom = point.y < 0;
    switch (area) {
        case JoystickArea::FullScreen:
            return true;
        case JoystickArea::Left:
            return left;
        case JoystickArea::Right:
            return right;
        case JoystickArea::Top:
            return top;
        case JoystickArea::Bottom:
            return bottom;
        case JoystickArea::TopLeft:
            return top && left;
        case JoystickArea::TopRight:
            return top && right;
        case JoystickArea::BottomLeft:
            return bottom && left;
        case JoystickArea::BottomRight:
            return bottom && right;
        default:
            return false;
    }
}

// What one direction sets and raises. The events are pointers to members, so that one constant
// table serves all sticks.
struct Direction {
    AxisState down, press;
    Event<void()> TouchJoystick::*onDown;
    Event<void()> TouchJoystick::*onPress;
};

// By axis, and then negative before positive.
constexpr Direction kDirections[2][2] = {
    {{AxisState::DownLeft, AxisState::PressLeft, &TouchJoystick::OnDownLeft, &TouchJoystick::OnPressLeft},
     {AxisState::DownRight, AxisState::PressRight, &TouchJoystick::OnDownRight, &TouchJoystick::OnPressRight}},
    {{AxisState::DownDown, AxisState::PressDown, &TouchJoystick::OnDownDown, &TouchJoystick::OnPressDown},
     {AxisState::DownUp, AxisState::PressUp, &TouchJoystick::OnDownUp, &TouchJoystick::OnPressUp}},
};

// This range relies on DownUp, DownDown, DownLeft and DownRight standing together in the enum.
bool JustWentDown(AxisState state) { return state >= AxisState::DownUp && state <= AxisState::DownRight; }

// The combat screen's fast-run button was pressed since its stick was last pressed or released; not without a combat
// screen.
bool PressedFastRun() {
    const Ref<GUIManager> gui = GUIManager::Instance();
    const IJoyStickPanel* screen = gui ? gui->ViewAs<IJoyStickPanel>("JoyStickPanel") : nullptr;
    return screen && screen->PressedFastRunBtn();
}

}  // namespace

void TouchJoystick::OnCreated() {
    TouchControl::OnCreated();
    if (IsDynamic()) {
        // AppearUnderNewTouch uses a point local to the canvas as the anchored position, so the
        // anchors have to be central to match it.
        Rectangle()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        Transform()->SetAsLastSibling();
        SetIsVisible(false);
    }
    // A template may have hidden it before the thumb was known.
    SetVisible(IsDynamic() || !SimulatesStandalone() || visibleOnStandalone);
}

void TouchJoystick::OnFirstFrame() {
    axisX.InitAxis();
    axisY.InitAxis();
    if (follow.enabled) InitCameraLookAt();
    noReturnPosition = ScreenPositionOf(*thumb);
    if (IsDynamic()) SetIsVisible(false);
    follow.Place(1);
}

void TouchJoystick::OnFrame() {
    TouchControl::OnFrame();
    // A static stick is shown again in each frame, so SetIsVisible(false) alone does not keep it
    // hidden.
    if (!IsDynamic()) return SetIsVisible(true);
    if (!IsVisible() && IsActivated()) AppearUnderNewTouch();
    if (Input::TouchCount() == 0) SetIsVisible(false);
}

void TouchJoystick::OnLateFrame() {
    // The target may turn up later than the stick, so the search repeats until there is one.
    if (follow.enabled && !follow.target) InitCameraLookAt();
    TouchControl::OnLateFrame();
}

// The release will not reach it, and it would come back still deflected.
void TouchJoystick::OnDisabled() {
    TouchControl::OnDisabled();
    JoystickPress = false;
    OnUp(false);
}

void TouchJoystick::InitCameraLookAt() {
    if (follow.targetMode == FollowTargetMode::LinkOnTag) {
        if (const Ref<SceneObject> tagged = SceneObject::FindWithTag(follow.targetTag))
            follow.target = tagged->Transform();
    } else if (follow.targetMode != FollowTargetMode::UserDefined) {
        // Turn-and-move drives only the transform of axisX, so the camera follows that one
        // whichever axis is named.
        const bool fromX = follow.targetMode == FollowTargetMode::FromDirectActionAxisX || isTurnAndMove;
        follow.target = (fromX ? axisX : axisY).directTransform;
    }
}

Vector2 TouchJoystick::ScreenPositionOf(const SceneTransform& transform) const {
    return RectTransform::WorldToScreen(transform.Position(), RootCanvas()->EventCamera());
}

void TouchJoystick::AppearUnderNewTouch() {
    for (const Touch& touch : Input::Touches()) {
        const std::optional<Vector2> local = touch.phase == TouchPhase::Began ? InArea(touch.position) : std::nullopt;
        if (!local) continue;
        if (MayAppearAt(touch.position)) {
            Rectangle()->SetAnchoredPosition(*local);
            SetIsVisible(true);
        }
        // The first new touch inside the area decides; if an element blocks it, no other touch is
        // tried in this frame.
        return;
    }
}

std::optional<Vector2> TouchJoystick::InArea(Vector2 screen) const {
    const Ref<Camera> camera = RootCanvas()->EventCamera();
    Vector2 local;
    if (!RootCanvas()->Rectangle()->ScreenToLocal(screen, camera, local)) return std::nullopt;
    const bool inside = joystickArea == JoystickArea::UserDefined
                            ? userArea && userArea->ContainsScreenPoint(screen, camera)
                            : IsInRegion(joystickArea, local);
    return inside ? std::optional(local) : std::nullopt;
}

bool TouchJoystick::MayAppearAt(Vector2 screen) const {
    // Only the first hit counts: an ordinary element there blocks the stick even with a TouchArea
    // behind it.
    const Ref<SceneObject> element = PointerSystem::RaycastAll(screen).Get(0).object;
    return !element || element->GetComponent<TouchArea>() ||
           (allowJoystickOverTouchPad && element->GetComponent<TouchPad>());
}

void TouchJoystick::UpdateControlState() {
    if (IsVisible()) {
        UpdateJoystick();
    } else if (IsDynamic()) {
        OnUp(false);
    }
}

void TouchJoystick::UpdateJoystick() {
    if (TakesKeys() && !isOnTouch) SimulateKeys();

    const Vector2 before = Values();
    // A thumb at 30 with a radius of 60 gives 0.5. A radius of 0 gives no deflection instead of a
    // division by zero.
    const Vector2 deflection = GetRadius() > 0 ? thumbPosition / GetRadius() : Vector2{};
    axisX.UpdateAxis(deflection.x, isOnDrag);
    axisY.UpdateAxis(deflection.y, isOnDrag);

    const bool deflected = !IsZero(Values());
    if (deflected && IsZero(before)) onMoveStart();
    Drive(deflected);
    if (deflected) {
        onMove(Values());
        onMoveSpeed({axisX.speedValue, axisY.speedValue});
    } else if (!IsZero(before)) {
        onMoveEnd();
    }
    // The directions come after Drive, so an axis that acts on Down sees that state in the next
    // update, just before it turns into a press.
    UpdateDirection(0, before.x);
    UpdateDirection(1, before.y);
}

void TouchJoystick::SimulateKeys() {
    const Vector2 keys{Input::Axis(axisX.keyAxis), Input::Axis(axisY.keyAxis)};
    isOnDrag = !IsZero(keys);
    thumbPosition = IsNoReturnThumb ? thumb->LocalPosition().XY() : Vector2{};
    for (const int axis : {0, 1}) {
        if (keys[axis] != 0) thumbPosition[axis] = keys[axis] * GetRadius();
    }
    thumb->SetLocalPosition({thumbPosition.x, thumbPosition.y, 0});
}

void TouchJoystick::Drive(bool deflected) {
    if (isTurnAndMove) {
        if (deflected || (tmLockInJump && axisX.IsAirborne())) DoTurnAndMove();
        return;
    }
    for (TouchAxis* axis : {&axisX, &axisY}) {
        const bool acts = deflected && (axis->actionOn == AxisActionOn::Press || JustWentDown(axis->state));
        // A locked jump goes on after the axis has returned to 0, with the lastMove from the
        // ground.
        if (acts || (axis->value == 0 && axis->lockInJump && axis->IsAirborne())) axis->DoDirectAction();
    }
}

void TouchJoystick::DoTurnAndMove() {
    const Ref<SceneTransform> driven = axisX.directTransform;
    if (!driven) return;
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const float cameraYaw =
        cameras && cameras->mCurrentCamera ? cameras->mCurrentCamera->Transform()->EulerAngles().y : 0;
    // With x as the first argument, the stick's up is 0 degrees and its right is 90. Under a
    // camera yaw of 30, a push to the right faces 120 before tmAdditionnalRotation is added.
    const float heading = std::atan2(axisX.value, axisY.value) * Math::kRadToDeg;
    driven->SetEulerAngles({0, cameraYaw + heading + tmAdditionnalRotation, 0});

    // PingPong folds the strength back into the range from 0 to 1: 0.5 stays 0.5, and 1.2 becomes
    // 0.8.
    const float speed = tmMoveCurve.Evaluate(Math::PingPong(Values().Magnitude(), 1)) * tmSpeed;
    const Ref<CharacterController> character = axisX.Character();
    if (!character) return driven->Translate(Vector3::Forward() * (speed * Time::Delta()));
    // In a locked jump the character still turns, but keeps the velocity it left the ground with.
    if (!tmLockInJump || character->IsGrounded()) tmLastMove = driven->Forward() * speed;
    character->Move(tmLastMove * Time::Delta());
}

void TouchJoystick::UpdateDirection(int axisIndex, float before) {
    TouchAxis& axis = axisIndex == 0 ? axisX : axisY;
    const bool crossed = std::abs(before) < axis.threshold && std::abs(axis.value) >= axis.threshold;
    if (!crossed && axis.state == AxisState::None) return;
    if (axis.value == 0) {
        axis.state = AxisState::None;
        return;
    }
    // An inverted axis has already flipped the value's sign, and this undoes it: a thumb on the
    // right may give -0.8 and still picks the entry for the right.
    const Direction& direction = kDirections[axisIndex][(axis.value > 0) != axis.inverted];
    axis.state = crossed ? direction.down : direction.press;
    (this->*(crossed ? direction.onDown : direction.onPress))();
}

void TouchJoystick::OnPointerEnter(PointerEvent& event) {
    JoystickPress = true;
    if (!IsDynamic()) return;
    if (!isDynamicActif && IsActivated() && pointId == kNoPointer) {
        // The stick came up under a finger that was already down, so it takes over the event's
        // targets to receive that finger's drag and release.
        event.dragTarget = event.pressTarget = Object();
        isDynamicActif = true;
        pointId = event.pointerId;
    }
    if (!event.eligibleForClick) OnPointerUp(event);
}

void TouchJoystick::OnPointerDown(PointerEvent& event) {
    onTouchStart();
    pointId = event.pointerId;
    if (IsNoOffsetThumb) OnDrag(event);
}

void TouchJoystick::OnDrag(PointerEvent& event) {
    if (event.pointerId != pointId) return;
    isOnDrag = isOnTouch = true;

    // The pointer moves in screen pixels, the thumb and the radius are in canvas units.
    const float scale = RootCanvas()->ScaleFactor() > 0 ? RootCanvas()->ScaleFactor() : 1;
    Vector2 offset = (event.position - event.pressPosition) / scale;
    if (IsNoOffsetThumb) {
        offset = (event.position - ScreenPositionOf(*Transform())) / scale;
    } else if (IsNoReturnThumb) {
        // A thumb left at 40 and a finger 10 units beyond that spot give 50.
        offset = (event.position - noReturnPosition) / scale + noReturnOffset;
    }
    offset = {std::floor(offset.x), std::floor(offset.y)};

    // This tests the offset before the clamp, so travel beyond the radius counts. The event goes
    // out again with each such drag until the button is pressed.
    if (std::max(std::abs(offset.x), std::abs(offset.y)) > kFastRunReach && !PressedFastRun())
        ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::ShowFastRunButton,
                                                      Any::Of(event.pressPosition));

    // With a radius of 75, an offset of (90, 120) has a length of 150 and becomes (45, 60).
    thumbPosition = Vector2::ClampMagnitude({axisX.enable ? offset.x : 0, axisY.enable ? offset.y : 0}, GetRadius());
    thumb->SetAnchoredPosition(thumbPosition);
}

void TouchJoystick::OnPointerUp(PointerEvent& event) {
    if (event.pointerId != pointId) return;
    JoystickPress = false;
    OnUp(true);
}

// `real` means that a finger came up. Otherwise the stick goes to rest without onMoveEnd or
// onTouchUp, as when it is disabled, deactivated or hidden.
void TouchJoystick::OnUp(bool real) {
    isOnDrag = isOnTouch = false;
    if (!IsNoReturnThumb) {
        thumbPosition = {};
        if (thumb) thumb->SetAnchoredPosition({});
        axisX.state = axisY.state = AxisState::None;
    } else if (thumb && NearestCanvas()) {
        // The thumb stays where it is, and the next drag is measured from there, so both its place
        // on the screen and its offset are kept.
        noReturnPosition = ScreenPositionOf(*thumb);
        noReturnOffset = thumbPosition;
    }
    if (!axisX.hasInertia && !axisY.hasInertia) {
        // The values drop to 0 here, where UpdateJoystick cannot see the movement end, so a real
        // release raises onMoveEnd itself.
        axisX.ResetAxis();
        axisY.ResetAxis();
        if (real) onMoveEnd();
    }
    if (IsDynamic()) {
        SetIsVisible(false);
        isDynamicActif = false;
    }
    pointId = kNoPointer;
    if (real) onTouchUp();
}

float TouchJoystick::GetRadius() const {
    switch (radiusBase) {
        case RadiusBase::Width:
            return Rectangle()->Size().x / 2;
        case RadiusBase::Height:
            return Rectangle()->Size().y / 2;
        case RadiusBase::UserDefined:
            return radiusBaseValue;
    }
    return 0;
}

// A changed deadValue has no effect until this rebuilds the curves, which are otherwise built on
// the first frame.
void TouchJoystick::InitCurve() {
    axisX.InitDeadCurve();
    axisY.InitDeadCurve();
    InitTurnMoveCurve();
}

// OnFrame would show a static stick again, so hiding it also makes it dynamic. A new touch in its
// area may then bring it up.
void TouchJoystick::SetVisibleState(bool state) {
    joystickType = state ? JoystickType::Static : JoystickType::Dynamic;
    SetIsVisible(state);
}

void TouchJoystick::SetVisible(bool forceUnvisible) {
    // The argument can only hide: the images show if both it and IsVisible() are true.
    for (const Ref<Image> image : {GetComponent<Image>(), thumb ? thumb->GetComponent<Image>() : nullptr}) {
        if (image) image->SetEnabled(forceUnvisible && IsVisible());
    }
}

void TouchJoystick::SetActivated() {
    if (!IsActivated()) OnUp(false);
}

void TouchJoystick::DoActionBeforeEndOfFrame() {
    axisX.DoGravity();
    axisY.DoGravity();
}

const TouchAxis* TouchJoystick::FindAxis(std::string_view name) const {
    return axisX.name == name ? &axisX : axisY.name == name ? &axisY : nullptr;
}

}  // namespace kage
