/*
 * Turns sampled input into steps and turns of the unit. Each mover picks a direction, StepTarget
 * passes it through the mover's collision check, the unit is told to move there, and the offset
 * left in mTempX and mTempZ then tells whether the step was blocked, so those two are read only
 * after StepTarget. NormalMove walks along the unit's own facing, which the rotation methods
 * steer; the bow and wind-target movers go in a camera-relative direction and also report the step
 * to the server. mOffset carries two input pairs, x/y and z/w, and the movers and rotation methods
 * take z/w only when x/y is zero.
 */
#include "camera/camera_manager.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/core/scene_transform.h"
#include "net/model/game_scene_obj.h"
#include "scene/game_scene_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/move/move_component.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_control_rules.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// How far ahead of the unit, in metres, a step of the stick or the keys aims, whatever the frame rate: well past the
// mover's arrival radius and the blocked-step floors below. A look-ahead that shrank with the frame's time would fall
// inside them at a high frame rate, so that each step arrived before it walked and counted as blocked.
constexpr float kStepLength = 1;
// Below these squared lengths a step counts as blocked: of an ordinary step, and of a bow or wind-target one.
constexpr float kNormalStepFloor = 0.3f;
// A squared 0.2 is a step of about 0.45 and the 0.3 above about 0.55, so a full step of length 1
// clears both.
constexpr float kArrowStepFloor = 0.2f;
// Riding, a stick further than this from the carrier's facing backs it up without turning.
constexpr float kCarrierReverseAngle = 150;

bool IsBackward(std::string_view action) { return BowWalkModeOf(action).backward; }

}  // namespace

// Without a camera the result is zero, which makes StepTarget aim at the unit's own position.
Vector3 RoleControlManager::CameraDirection(float degrees) const {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<SceneTransform> camera = cameras ? cameras->mCurrentCamerTransform() : nullptr;
    return camera ? CameraRelativeDirection(camera->Right(), degrees) : Vector3{};
}

// Needs mRole and its transform. Only the ground offset is recorded, so a change of height alone
// does not count as progress.
Vector3 RoleControlManager::StepTarget(Vector3 direction) {
    const Vector3 position = mRole->Transform()->Position();
    Vector3 target = position + direction * kStepLength;
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (cameras && !cameras->GetBossCameraCanMove()) {
        // Both offsets become 0 here, so the callers take their blocked branch and the unit counts
        // as moving on the spot.
        target = position;
    } else if (mRole->MoveComponent) {
        bool blocked = false;
        // The returned target replaces the aimed one, so the offsets measure what the mover
        // allows. The blocked flag goes unread; the callers judge by distance.
        target = mRole->MoveComponent->TryMove(target, blocked, false, false, false);
    }
    mNextTargetPos = target;
    mTempX = target.x - position.x;
    mTempZ = target.z - position.z;
    return target;
}

void RoleControlManager::NormalMove() {
    RoleObject& role = *mRole;
    if (role.IsClimbing()) return;
    const Ref<AnimatorComponent> animator = role.AnimatorComponent;
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const bool resting = cameras && cameras->InRestCamera();
    // These states hand the input to RotationXZ directly, while the branch below only sets
    // targetRotation for a gradual turn.
    if (animator && (animator->isCS() || animator->isAttack() || animator->isSkillWind() || animator->isJumpEnd())) {
        if (!resting) RotateXZImmediately();
    } else if (animator && !role.mIsCarrier && !resting &&
               (animator->isIdle() || animator->isFightIdle() || animator->isRun() || animator->isBackSkill() ||
                animator->isCarryIdle() || animator->isCarryWalk() || animator->isJump() || animator->isLiftState() ||
                animator->isEmbraceMoveAIdle())) {
        if (mOffset.x != 0 || mOffset.y != 0) {
            RotateXZLerpXY(mOffset.x, mOffset.y);
        } else if (mOffset.z != 0 || mOffset.w != 0) {
            RotateXZLerpZW(mOffset.z, mOffset.w);
        }
    }
    // Attack and plain jump turn above but are left out here, so in those states input changes the
    // facing without a step. A carrier skips this test and steps in any state, even without an
    // animator.
    const bool walks = animator && (animator->isIdle() || animator->isFightIdle() || animator->isRun() ||
                                    animator->isCS() || animator->isBackSkill() || animator->isSkillWind() ||
                                    animator->isCarryIdle() || animator->isCarryWalk() || animator->isJumpEnd() ||
                                    animator->isLiftState() || animator->isEmbraceMoveAIdle());
    if (!role.mIsCarrier && !walks) return;

    // The step follows the facing reached so far, not targetRotation, so a walk that starts during
    // a turn runs in a curve.
    const Vector3 direction = role.mIsCarrier ? GetCarrierNextPos() : role.Transform()->Forward();
    const Vector3 target = StepTarget(direction);
    role.Move(target, mMoveSpeed, true, false);
    // An offset of 0.6 along one axis squares to 0.36 and the step stands; 0.5 squares to 0.25 and
    // counts as blocked.
    if (mTempX * mTempX + mTempZ * mTempZ > kNormalStepFloor) return;

    // Blocked: the unit counts as moving on the spot, in its movement action.
    role.SetIsMoving(true);
    // These states keep the action they are in. The others, idle among them, are given one below,
    // so that a unit pushing at an obstacle does not stand still while it is marked as moving.
    if (animator && (animator->isRun() || animator->isSkillWind() || animator->isCarryWalk() ||
                     animator->isCarryIdle() || animator->isLiftState() || animator->isEmbraceMoveAIdle())) {
        return;
    }
    if (!animator) return;
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    // The first match wins: in a fight scene the unit runs in fight style even while it lifts,
    // pushes or embraces.
    if (scenes && scenes->IsFightScene) {
        animator->ForcePlayAction("FightRun", false, false, 0);
    } else if (role.isLiftState) {
        animator->ForcePlaySocialAction("LiftWalk");
    } else if (role.isMoveBox) {
        animator->ForcePlaySocialAction("CarryWalk");
    } else if (role.mIsEmbrace()) {
        animator->PlayerEmbraceWalk();
    } else {
        animator->ForcePlayAction(role.MoveAni, false, false, 0);
    }
}

// Steps in the camera-relative direction without touching the facing, so the unit can walk
// sideways or backwards while it aims. The action's sector picks the speed here and the motion
// mode in the report.
void RoleControlManager::ArrowMove(float degree, const std::string& action) {
    RoleObject& role = *mRole;
    if (role.IsClimbing()) return;
    mAtkBackSpeed = role.DataObject->QueryPropFloat("WalkSpeed") + role.DataObject->QueryPropFloat("WalkSpeedAdd");
    const Vector3 target = StepTarget(CameraDirection(degree));
    role.Move(target, IsBackward(action) ? mAtkBackSpeed : mMoveSpeed, true, false);
    // Only a step that made progress is reported, and not in flight; a blocked one just marks the
    // unit as moving.
    if (mTempX * mTempX + mTempZ * mTempZ > kArrowStepFloor) {
        if (!role.MoveComponent || !role.MoveComponent->mIsFly) SendPosition2Server(target, action);
    } else {
        role.SetIsMoving(true);
    }
}

// Takes the same camera-relative step as ArrowMove but at mMoveSpeed in every direction. The
// report carries no action, so its mode comes from the carry or embrace state.
void RoleControlManager::WindTargetMove(float degree) {
    RoleObject& role = *mRole;
    if (role.IsClimbing()) return;
    mAtkBackSpeed = role.DataObject->QueryPropFloat("WalkSpeed") + role.DataObject->QueryPropFloat("WalkSpeedAdd");
    const Vector3 target = StepTarget(CameraDirection(degree));
    role.Move(target, mMoveSpeed, false, false);
    if (mTempX * mTempX + mTempZ * mTempZ > kArrowStepFloor) {
        if (!role.MoveComponent || !role.MoveComponent->mIsFly) SendPosition2Server(target);
    } else {
        role.SetIsMoving(true);
    }
}

// Returns the carrier's own forward or its reverse, not the input direction, and sets up the turn
// on the way. NormalMove relies on that, because it skips the gradual turn for carriers.
Vector3 RoleControlManager::GetCarrierNextPos() {
    RoleObject& role = *mRole;
    Vector2 input;
    const bool keys = mOffset.x != 0 || mOffset.y != 0;
    const bool stick = !keys && (mOffset.z != 0 || mOffset.w != 0);
    if (keys) input = {mOffset.x, mOffset.y};
    if (stick) input = {mOffset.z, mOffset.w};
    // The stick steers in the ridden unit's frame, not the camera's.
    const Quaternion rotation = role.Transform()->Rotation();
    const Vector3 wanted = rotation * Vector3{input.x, 0, input.y};
    const Vector3 forward = rotation * Vector3::Forward();
    // Input (1, 0) is 90 degrees off with a dot product of 0, so the carrier goes forward while
    // turning. At 120 degrees it backs up and still turns; at 180, input (0, -1), it backs up
    // straight.
    const Vector3 direction = Vector3::Dot(wanted, forward) >= 0 ? forward : -forward;
    if (Vector3::Angle(wanted, forward) < kCarrierReverseAngle) {
        role.mCarrierRotateSpeed = role.mRotateLerp;
        if (keys) RotateXZLerpXY(mOffset.x, mOffset.y);
        if (stick) RotateXZLerpZW(mOffset.z, mOffset.w);
    } else {
        // Speed and target are both reset, so a turn begun earlier does not go on while the
        // carrier backs up.
        role.mCarrierRotateSpeed = 0;
        role.targetRotation = rotation;
    }
    return direction;
}

// A zero vector means that there is no unit or no given input, so it must not be used as a
// heading.
Vector3 RoleControlManager::GetJoyStickForward() {
    Vector2 pair;
    if (!mRole || !GivenPair(mOffset, pair)) return {};
    const Vector2 primed = Primed(pair);
    return CameraDirection(StickAngle(primed.x, primed.y));
}

void RoleControlManager::JoyStickAutoRotate(float x, float y) {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (!cameras || !cameras->mCurrentCamerTransform() || !mRole->Transform()) return;
    const Ref<SceneTransform> body = mRole->Transform();
    const Vector3 local = body->InverseTransformDirection(CameraDirection(StickAngle(x, y)));
    // Turns by a fixed angle per call, its sign taken from the side on which the direction lies; a
    // local x of exactly 0 turns the positive way.
    body->Rotate({0, static_cast<float>(local.x < 0 ? -mRotateAngle : mRotateAngle), 0});
}

// The sector depends on the unit's facing as well as the stick: pushed to the camera's right while
// the unit already faces that way, it gives "AtkRun_1", or "AtkRun_5" with reversed controls.
// Empty without a camera or unit.
std::string RoleControlManager::GetQuadrantAction(float x, float y) {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (!cameras || !cameras->mCurrentCamerTransform() || !mRole || !mRole->Transform()) return {};
    const Vector3 local = mRole->Transform()->InverseTransformDirection(CameraDirection(StickAngle(x, y)));
    return QuadrantAction(local.x, local.z, mDirectionRevert);
}

Quaternion RoleControlManager::GetRotation(float x, float z) {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<SceneTransform> camera = cameras ? cameras->mCurrentCamerTransform() : nullptr;
    if (!camera) return Quaternion::Identity();
    const bool riding = mRole && mRole->mIsCarrier && mRole->Transform();
    // Input (1, 0) is 90 degrees, so a camera yaw of 30 gives 120. Riding, the base is the
    // carrier's own yaw, in line with GetCarrierNextPos.
    const float base = riding ? mRole->Transform()->EulerAngles().y : camera->EulerAngles().y;
    return Quaternion::Euler(0, std::atan2(x, z) * Math::kRadToDeg + base, 0);
}

void RoleControlManager::RaiseStickAngle(float z, float w) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        // Zero is straight up and the right side is negative: (0, 1) sends 0 and (1, 0) sends -90.
        events->DispatchEvent(ClientEventDefine::UIMoveJoyStick, -std::atan2(z, w) * Math::kRadToDeg);
    }
}

void RoleControlManager::RotateXZLerpXY(float x, float y) {
    const Vector2 primed = Primed({x, y});
    mRole->targetRotation = GetRotation(primed.x, primed.y);
}

// Only this pair raises the stick event, and with the raw values; the rotation uses the primed
// ones.
void RoleControlManager::RotateXZLerpZW(float z, float w) {
    RaiseStickAngle(z, w);
    RotateXZLerpXY(z, w);
}

void RoleControlManager::RotateXZImmediately() {
    if (mOffset.x != 0 || mOffset.y != 0) {
        const Vector2 primed = Primed({mOffset.x, mOffset.y});
        mRole->RotationXZ(primed.x, primed.y);
    } else if (mOffset.z != 0 || mOffset.w != 0) {
        RaiseStickAngle(mOffset.z, mOffset.w);
        const Vector2 primed = Primed({mOffset.z, mOffset.w});
        mRole->RotationXZ(primed.x, primed.y);
    }
}

// Samples into mSkillOffset, so that the movement input in mOffset stays as it was.
void RoleControlManager::SkillRotateXZImmediately() {
    SampleInput(mSkillOffset);
    Vector2 pair;
    if (mRole && GivenPair(mSkillOffset, pair)) mRole->RotationXZ(pair.x, pair.y);
}

int RoleControlManager::GetQuadrantZW(float x, float y) { return QuadrantZW(x, y); }

// Remembers both vectors, then decides by quadrant: stick (1, 1) lies in 1 and unit (-1, 1) in 2,
// which gives +mRotateAngle.
int RoleControlManager::GetLeftOrRightRotation(float x, float y, float x1, float y1) {
    mJoyVecR2 = {x, y};
    mRoleVec2 = {x1, y1};
    return LeftOrRightRotation(x, y, x1, y1, mRotateAngle);
}

}  // namespace kage
