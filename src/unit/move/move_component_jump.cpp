/*
 * Runs the jumps and falls of the local player and of other units. A start method sets the step,
 * vertical speed and gravity; the matching update then moves CharacterCtrl, and the collision
 * flags decide whether the jump goes on, turns into a fall or ends in StopJump. The local path
 * reports to the server by message and repeating timer, while the path for other units takes its
 * step and target from outside and sends nothing. mIsJump holds the jump step and mIsDown marks a
 * fall; both can be set at once, so the updates test mIsDown first.
 */
#include <algorithm>
#include <cmath>

#include "common/timer_manager.h"
#include "engine/core/engine.h"
#include "engine/physics/character_controller.h"
#include "net/transport/game_command.h"
#include "unit/move/internal/move_unit.h"
#include "unit/move/move_component.h"
#include "unit/move/move_rules.h"
#include "unit/move/nav_mesh_data_manager.h"

namespace kage {

using detail::AnimatorOf;

namespace {

// The server is told of a jump's course this often, seconds.
constexpr float kReportEvery = 0.3f;
// The horizontal speed that the course reports assume; the server relies on it.
constexpr float kReportedFlySpeed = 4.5f;
// Given back to mfMoveSpeed when the local player lands from a fall.
constexpr float DEFAULT_CLIENT_MOVESPEED = 5;
// A falling unit that moved less than this has come to rest.
constexpr float kStuck = 1e-4f;
// The most that another unit may sink in one update and still count as landed; UpdateFall lowers
// it for very short drops.
constexpr float kOtherLanded = 0.01f;
// A stuck unit is put on the ground found from this high above it.
constexpr float kUnstickFrom = 2;
// Sent with the landing message to tell whether the stick was at rest or still held.
constexpr int kStopped = 1;
constexpr int kStopHeld = 2;

Ref<TimerManager> Timers() { return TimerManager::Instance(); }

// A frame at the engine's target rate: the server reads a predicted course as one such frame of travel for each
// sub-step, whatever rate the client draws at.
float ReportedFrame() {
    // A rate of zero or less gives no usable frame length, so 1/60 s stands in; a rate of 30 gives
    // about 0.033 s.
    const int rate = Engine::TargetFrameRate();
    return rate > 0 ? 1.0f / rate : 1.0f / 60;
}

// An exact match: Sides combined with Below or Above is not a plain wall touch and is handled
// apart.
bool IsSides(int flags) { return flags == CollisionFlags::Sides; }

}  // namespace

// Removes both timers whichever step is running, so callers need not know the step.
void MoveComponent::RemoveJumpTimers() {
    if (const Ref<TimerManager> timers = Timers()) {
        timers->RemoveTimer(kRefreshJumpTo1);
        timers->RemoveTimer(kRefreshJumpTo2);
    }
}

// Starts the first jump from the ground, or the second when called during STEP_1. A call during a
// fall or the end animation does nothing.
void MoveComponent::StartJump() {
    const Ref<IUnitObject> unit = UnitObject;
    const Ref<AnimatorComponent> animator = AnimatorOf(unit);
    if (!unit || mIsDown || !animator || animator->isJumpEnd()) return;
    unit->mMoveType = GameDefine::MoveType::JUMP;
    SetCharacterEnabled(true);
    if (unit->IsDead()) {
        mIsJump = ClientConstDefine::STEP_0;
        return;
    }
    // There is no third jump: the speeds and the timer of the second stay as they are.
    if (mIsJump == ClientConstDefine::STEP_2) return;
    mIsFly = true;
    // Must be read before mIsJump changes below; the rest of the method relies on it to tell the
    // two steps apart.
    const bool second = mIsJump == ClientConstDefine::STEP_1;
    if (second) {
        mIsJump = ClientConstDefine::STEP_2;
        // mJumpSpeed changes with gravity on later updates, while the mToServer copy keeps the
        // take-off speed for the messages.
        mJumpSpeed = mToServerJumpSpeed = unit->JumpStep2Speed + unit->JumpStep2SpeedAdd;
        mGravity = mGravityConf2;
    } else {
        mIsJump = ClientConstDefine::STEP_1;
        mJumpSpeed = mToServerJumpSpeed = unit->JumpStep1Speed + unit->JumpStep1SpeedAdd;
        mGravity = mGravityConf;
    }
    mfallOff = false;
    // Low enough that the first update replaces it with the unit's real height.
    mHighPoint = -1000;
    mAccTime = 1;
    mFlySpeed = mToServerFlySpeed = unit->JumpSpeed + unit->JumpSpeedAdd;
    mFlyAccMinus = -20;
    mStartDownSpeed = 0;
    if (!second) StopAutoMove(true, true);
    // The member is checked again after StopAutoMove, because the local reference would not show
    // that it had been cleared.
    if (!UnitObject) return;
    const Ref<TimerManager> timers = Timers();
    if (timers && timers->HasTimer(JUMP_STATE_KEY_TIMER)) timers->RemoveTimer(JUMP_STATE_KEY_TIMER);

    const Vector3 from = Transform()->Position();
    if (second) {
        // The second step swaps the first step's report timer for its own, so that the two never
        // report side by side.
        if (timers) timers->RemoveTimer(kRefreshJumpTo1);
    } else if (timers) {
        timers->AddRepeatTimer(kRefreshJumpTo1, kReportEvery, TimerManager::kForever,
                               Action{this, &MoveComponent::sendPosToServer});
    }
    // The first message predicts with the unit's own fly speed; the repeated reports use
    // kReportedFlySpeed instead.
    const Vector3 predicted = TryJump(mIsJump, kReportEvery, mJumpSpeed, mGravity, mFlySpeed);
    GameCommand::SendJumpToServer(ClientConstDefine::MMODE_JUMP, from, predicted, mToServerFlySpeed, mToServerJumpSpeed,
                                  std::abs(mGravity), mIsJump);
    if (second) {
        if (timers) {
            timers->AddRepeatTimer(kRefreshJumpTo2, kReportEvery, TimerManager::kForever,
                                   Action{this, &MoveComponent::sendPosToServer});
        }
        animator->PlayTwoJump();
    } else if (detail::StickMoves()) {
        animator->PlayJump();
    } else {
        animator->PlayJumpLocal();
    }
}

// Timer callback that reports the present position and the one expected after kReportEvery,
// starting from the current vertical speed. A fall leaves mIsJump set, so the step check does not
// stop reports then; removing the timers does.
void MoveComponent::sendPosToServer() {
    if (!UnitObject) return;
    if (mIsJump != ClientConstDefine::STEP_1 && mIsJump != ClientConstDefine::STEP_2) return;
    const Vector3 from = Transform()->Position();
    const Vector3 to = TryJump(mIsJump, kReportEvery, mJumpSpeed, mGravity, kReportedFlySpeed);
    GameCommand::SendJumpToServer(ClientConstDefine::MMODE_JUMPTO, from, to, mToServerFlySpeed, mToServerJumpSpeed);
}

Vector3 MoveComponent::TryJump(int stepMode, float spendtime, float jumpSpeed, float gravityNow, float flySpeed) {
    if (!UnitObject) {
        RemoveJumpTimers();
        return {};
    }
    const Vector3 position = Transform()->Position();
    if (stepMode != ClientConstDefine::STEP_1 && stepMode != ClientConstDefine::STEP_2) return position;
    std::optional<Vector3> heading;
    // The heading stays empty without stick input, just as UpdateJump adds no forward travel then.
    if (detail::StickMoves()) {
        const Ref<RoleControlManager> control = detail::Control();
        heading = UnitObject->mIsArrow ? control->GetJoyStickForward() : Transform()->Forward();
    }
    Vector3 predicted = MoveRules::PredictJump(position, spendtime, jumpSpeed, gravityNow, flySpeed, heading,
                                               ReportedFrame(), perupdate);
    // A jump that lands within the time is reported on the ground, not below it.
    if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance()) {
        // The ground is looked for from the higher of the two heights, since a predicted point may
        // already lie below the floor. From y 5 with a prediction of 3.8 and ground at 4, the
        // search starts at 5 and the result is 4.
        const Vector3 above{predicted.x, std::max(predicted.y, position.y), predicted.z};
        predicted.y = std::max(predicted.y, nav->GetGroundHeight(above, 0.5f));
    }
    return predicted;
}

// With mIsFly cleared, OnControllerHit ignores further touches.
void MoveComponent::TimerCallBack() { mIsFly = false; }

// Sends the heading the unit is turning to, not the body's present one, which may still lag
// behind; 90 degrees goes out as about 1.571 radians. UnitObject must be set.
void MoveComponent::SendLanding() {
    const Ref<IUnitObject> unit = UnitObject;
    const float orient = detail::YawOf(unit->targetRotation) * Math::kDegToRad;
    GameCommand::RequstRoleCustomStop(Transform()->Position(), orient, detail::StickMoves() ? kStopHeld : kStopped);
}

// Moves the unit straight down for one update and returns true once it has landed. The caller must
// set time first. The drop is worked out before mJumpSpeed is advanced, so it uses the speed at
// the start of the update.
bool MoveComponent::UpdateFall(bool local) {
    const Ref<SceneTransform> body = Transform();
    const Vector3 before = body->Position();
    const float drop = MoveRules::DistanceS(mJumpSpeed, time, mGravity);
    mCFlag = CharacterCtrl->Move({0, drop, 0});
    mJumpSpeed = MoveRules::SpeedVt(mJumpSpeed, time, mGravity);
    const Vector3 after = body->Position();
    int flags = mCFlag;
    // A unit that cannot move would fall forever, so it is set on the ground and counted as
    // landed; without a nav mesh manager it keeps its height.
    if (Vector3::Distance(before, after) < kStuck) {
        const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance();
        const float ground = nav ? nav->GetGroundHeight({before.x, before.y, before.z}, kUnstickFrom) : before.y;
        body->SetPosition({before.x, ground, before.z});
        flags = CollisionFlags::Below;
    } else if (IsSides(flags)) {
        // Keeps the change in height but undoes any sideways push from the wall.
        body->SetPosition({before.x, after.y, before.z});
    }
    // Another unit has landed once it barely sinks; a fall that has just begun, which asks for a short frame's drop
    // from rest, is measured by what it asked for.
    const float sunk = std::abs(body->Position().y - before.y);
    // With a drop of 0.2 the limit is 0.01, so sinking 0.005 is a landing. With a first drop of
    // 0.004 the limit is 0.002, so sinking the full 0.004 goes on falling.
    if (!local && sunk < std::min(kOtherLanded, std::abs(drop) / 2)) flags = CollisionFlags::Below;
    return flags == CollisionFlags::Below;
}

// One update of the local player's jump or fall; UnitObject must be set.
void MoveComponent::UpdateJump() {
    const Ref<IUnitObject> unit = UnitObject;
    if (unit->IsDead()) {
        mIsJump = ClientConstDefine::STEP_0;
        return;
    }
    const Ref<AnimatorComponent> animator = AnimatorOf(unit);
    if (!animator) return;
    time = MoveSeconds();
    if (mIsDown) {
        if (!UpdateFall(true)) return;
        // StopJump clears mIsDown, so the landing is sent once. Only a landing from a fall resets
        // the move speed and breaks the carry action; a plain jump landing does neither.
        StopJump();
        RemoveJumpTimers();
        mfMoveSpeed = DEFAULT_CLIENT_MOVESPEED;
        SendLanding();
        if (UnitObject) UnitObject->BreakCarryAction();
        return;
    }
    if (mIsJump != ClientConstDefine::STEP_1 && mIsJump != ClientConstDefine::STEP_2) return;
    const Ref<SceneTransform> body = Transform();
    const Vector3 before = body->Position();
    Vector3 motion;
    if (detail::StickMoves()) {
        if (animator->isRun() || animator->isBackSkill() || animator->isCarryWalk() || animator->isJump() ||
            animator->isLiftWalk()) {
            // An arrow unit faces its target at once, while a role turns by a fraction of the
            // remaining angle per update. This comes before the motion, which follows the new
            // Forward.
            if (unit->mIsArrow) {
                body->SetRotation(unit->targetRotation);
            } else if (const Ref<RoleObject> role = unit.As<RoleObject>()) {
                body->SetRotation(Quaternion::Lerp(body->Rotation(), unit->targetRotation, role->mRotateLerp));
            }
        }
        // Forward travel needs the stick: letting go in mid-air leaves only the vertical motion.
        motion += body->Forward() * (mFlySpeed * time);
    }
    motion.y += MoveRules::DistanceS(mJumpSpeed, time, mGravity);
    mJumpSpeed = MoveRules::SpeedVt(mJumpSpeed, time, mGravity);
    mCFlag = CharacterCtrl->Move(motion);
    const int flags = mCFlag;
    // A wall stops horizontal travel completely instead of letting the unit slide along it; the
    // height gained or lost stays.
    if (flags == CollisionFlags::Sides || flags == (CollisionFlags::Sides | CollisionFlags::Below)) {
        body->SetPosition({before.x, body->Position().y, before.z});
    }
    // A ceiling, or a wall and ground touched together, ends the jump but is not yet a landing:
    // UpdateFall settles the unit from the next update on.
    if (flags == CollisionFlags::Above || flags == (CollisionFlags::Above | CollisionFlags::Sides) ||
        flags == (CollisionFlags::Sides | CollisionFlags::Below)) {
        StartFall(true);
        return;
    }
    if (flags == CollisionFlags::Below) {
        StopJump();
        RemoveJumpTimers();
        SendLanding();
        mIsFly = false;
        return;
    }
    mHighPoint = std::max(mHighPoint, body->Position().y);
    // The first update below the highest point starts the descent animation, and mfallOff keeps it
    // from restarting. Heights of 2.0, 2.3 and 2.2 trigger it at 2.2.
    if (body->Position().y < mHighPoint && !mfallOff) {
        mfallOff = true;
        animator->PlayJumpDown(false);
    }
}

// Follows the same course as UpdateJump for another unit, but without stick, timers or messages;
// changePos, set by SetOtherJumpTo, decides whether it travels forward.
void MoveComponent::UpdateOtherJump() {
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit || !CharacterCtrl) return;
    time = MoveSeconds();
    if (mIsDown) {
        if (!UpdateFall(false)) return;
        StopJump();
        if (UnitObject) UnitObject->BreakCarryAction();
        return;
    }
    if (mIsJump != ClientConstDefine::STEP_1 && mIsJump != ClientConstDefine::STEP_2) return;
    const Ref<SceneTransform> body = Transform();
    const Vector3 before = body->Position();
    Vector3 motion;
    if (changePos) motion += body->Forward() * (mFlySpeed * time);
    motion.y += MoveRules::DistanceS(mJumpSpeed, time, mGravity);
    mJumpSpeed = MoveRules::SpeedVt(mJumpSpeed, time, mGravity);
    mCFlag = CharacterCtrl->Move(motion);
    const int flags = mCFlag;
    if (IsSides(flags)) body->SetPosition({before.x, body->Position().y, before.z});
    if (flags == CollisionFlags::Above || flags == (CollisionFlags::Above | CollisionFlags::Sides) ||
        flags == (CollisionFlags::Sides | CollisionFlags::Below)) {
        StartFall(false);
        return;
    }
    if (flags == CollisionFlags::Below) {
        StopJump();
        mIsFly = false;
        return;
    }
    mHighPoint = std::max(mHighPoint, body->Position().y);
    if (body->Position().y < mHighPoint && !mfallOff) {
        mfallOff = true;
        if (const Ref<AnimatorComponent> animator = AnimatorOf(unit)) animator->PlayJumpDown(false);
    }
}

// Reports a fall from the present position to the ground beneath it. It sends mIsJump, so it must
// run before StopJump resets the step.
void MoveComponent::SendSink() {
    const Vector3 position = Transform()->Position();
    const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance();
    const float ground = nav ? nav->GetGroundHeight(position, 0.5f) : position.y;
    GameCommand::SendJumpToServer(ClientConstDefine::MMODE_SINK, position, {position.x, ground, position.z},
                                  mToServerFlySpeed, mToServerJumpSpeed, std::abs(mGravity), mIsJump);
}

void MoveComponent::StartFall(bool local) {
    if (const Ref<AnimatorComponent> animator = AnimatorOf(UnitObject)) animator->PlayJumpDown(false);
    mIsDown = true;
    if (local) {
        RemoveJumpTimers();
        SendSink();
    }
    // Only a rise is cancelled: a speed of 3 becomes 0, while -2 is kept so that a descent goes on
    // without a jerk.
    if (mJumpSpeed > 0) mJumpSpeed = 0;
    if (mFlySpeed > 0) mFlySpeed = 0;
}

// Turns a flight into a fall on contact, judging by the flags of the last completed Move rather
// than by the contact itself. Below alone is left to the updates, which treat it as a landing.
void MoveComponent::OnControllerHit(const Contact&) {
    if (!mIsFly || mIsDown || !UnitObject) return;
    if (mCFlag != CollisionFlags::Sides && mCFlag != CollisionFlags::Above &&
        mCFlag != (CollisionFlags::Sides | CollisionFlags::Below)) {
        return;
    }
    mIsDown = true;
    mJumpSpeed = 0;
    // Only the local player's own jump has timers and messages; another unit's touch leaves them alone.
    if (IsRole()) {
        RemoveJumpTimers();
        SendSink();
    }
    if (const Ref<AnimatorComponent> animator = AnimatorOf(UnitObject)) animator->PlayJumpDown(false);
}

// Puts the jump state back to rest for local and other units alike, and copes with a missing unit.
void MoveComponent::StopJump() {
    const Ref<IUnitObject> unit = UnitObject;
    if (const Ref<AnimatorComponent> animator = AnimatorOf(unit)) animator->PlayJumpEnd();
    if (unit) unit->mMoveType = GameDefine::MoveType::NONE;
    mfallOff = changePos = changeDir = false;
    mHighPoint = -1000;
    mFlySpeed = 0;
    mIsJump = ClientConstDefine::STEP_0;
    mGravity = mGravityConf;
    const bool local = IsRole();
    // Undoes the enabling done at the start of the jump when the unit is still following a path.
    if (unit && (local || detail::Is<PlayerObject>(unit)) && unit->IsFindingPath()) SetCharacterEnabled(false);
    if (local) RemoveJumpTimers();
    mIsDown = false;
    mIsFly = false;
}

// Starts another unit's jump from its JumpStep property. The horizontal speed is passed in, but
// the vertical one comes from the unit's own values; the last argument is ignored.
void MoveComponent::OtherJump(Vector3 destV, float hSpeed, float) {
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit) return;
    mFlySpeed = hSpeed;
    mIsFly = true;
    const int server = unit->DataObject ? unit->DataObject->QueryPropInt("JumpStep") : 0;
    // Any value other than the two steps becomes STEP_0, for which UpdateOtherJump makes no jump
    // motion.
    mIsJump = server == ClientConstDefine::STEP_2   ? ClientConstDefine::STEP_2
              : server == ClientConstDefine::STEP_1 ? ClientConstDefine::STEP_1
                                                    : ClientConstDefine::STEP_0;
    if (mIsJump == ClientConstDefine::STEP_2) {
        mJumpSpeed = unit->JumpStep2Speed + unit->JumpStep2SpeedAdd;
    } else if (mIsJump == ClientConstDefine::STEP_1) {
        mJumpSpeed = unit->JumpStep1Speed + unit->JumpStep1SpeedAdd;
    }
    StartOtherJump(mIsJump, destV);
}

void MoveComponent::StartOtherJump(int state, Vector3 serverPos) {
    const Ref<IUnitObject> unit = UnitObject;
    if (!unit) return;
    mIsJump = state == ClientConstDefine::STEP_2   ? ClientConstDefine::STEP_2
              : state == ClientConstDefine::STEP_1 ? ClientConstDefine::STEP_1
                                                   : ClientConstDefine::STEP_0;
    mGravity = state == ClientConstDefine::STEP_2 ? mGravityConf2 : mGravityConf;
    SetCharacterEnabled(true);
    mfallOff = false;
    mHighPoint = -1000;
    if (const Ref<AnimatorComponent> animator = AnimatorOf(unit)) {
        // A target almost straight above or below gets the animation for jumping on the spot.
        if (MoveRules::Horizontal(Transform()->Position(), serverPos) < 0.01f) {
            animator->PlayJumpLocal();
        } else {
            animator->PlayJump();
        }
    }
}

void MoveComponent::SetOtherJumpTo(Vector3 targetPoint) {
    if (!UnitObject) return;
    if (mIsJump != ClientConstDefine::STEP_0) {
        const Vector3 position = Transform()->Position();
        // Each axis is tested alone, so offsets of 0.2 and 0.25 count as arrived although the
        // distance is about 0.32. Forward travel then stops while the vertical motion goes on.
        if (std::abs(position.x - targetPoint.x) < 0.3f && std::abs(position.z - targetPoint.z) < 0.3f) {
            changePos = false;
        } else {
            changePos = true;
            UnitObject->Turn2Target(targetPoint);
        }
    } else if (!mIsDown) {
        // A target for a unit that is not jumping starts a fall, unless one is already under way.
        StartOtherDown(targetPoint);
    }
}

// Falls from rest with the first step's gravity. The target is not used, since UpdateFall moves
// straight down and finds the landing itself.
void MoveComponent::StartOtherDown(Vector3) {
    mJumpSpeed = 0;
    mIsDown = true;
    mGravity = mGravityConf;
}

}  // namespace kage
