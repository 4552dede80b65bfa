/*
 * Reports the unit's steps and stops to the server, choosing motion mode, speed and turn rate from
 * its state. The two shorter SendPosition2Server overloads send on each call from the unit's
 * current position, while the four-argument one takes its start from the caller and is throttled
 * by frame count. The carry stop and the run-attack stop share mAtkStopSended, so once either has
 * gone out both stay silent while the flag is set.
 */
#include <utility>

#include "base/numbers.h"
#include "common/client_const_define.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "config/core/game_data.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "net/transport/game_command.h"
#include "unit/move/move_component.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_control_rules.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

using Modes = ClientConstDefine;

// Every report turns at this rate but a carrier's, whose rate the mover gives.
constexpr float kTurnSpeed = 3.1415927f;
// The flag that every stop carries.
constexpr int kStopFlag = 1;

void SendMove(int mode, Vector3 from, Vector3 to, float speed, float turnSpeed) {
    GameCommand::RequestRoleCustomMove(mode, from.x, from.y, from.z, to.x, to.y, to.z, speed, turnSpeed);
}

}  // namespace

void RoleControlManager::SendPosition2Server(Vector3 target) {
    if (!mRole || !mRole->Transform()) return;
    const int mode = mRole->isCarryState() ? Modes::MMODE_MOTION_CARRYMOVE
                     : mRole->mIsEmbrace() ? Modes::MMODE_MOTION_EMBRACE
                                           : Modes::MMODE_MOTION;
    SendMove(mode, mRole->Transform()->Position(), target, mMoveSpeed, kTurnSpeed);
}

void RoleControlManager::SendPosition2Server(Vector3 target, std::string_view atkaction) {
    if (!mRole || !mRole->Transform()) return;
    // "AtkRun_5" gives the fifth walk mode at the backward speed; an action outside the eight
    // sectors goes out as the first mode at the forward speed.
    const BowWalkMode walk = BowWalkModeOf(atkaction);
    SendMove(walk.mode, mRole->Transform()->Position(), target, walk.backward ? mBackMoveSpeed : mMoveSpeed,
             kTurnSpeed);
}

void RoleControlManager::SendPosition2Server(Vector3 curr, Vector3 target, float speed, float rotateSpeed) {
    // With an interval of 3, frames 3, 6 and 9 send and the steps between are dropped; 0 turns
    // this upload off.
    if (!UploadsOnFrame(Time::FrameCount(), GlobalData::SendPosFrame) || !mRole) return;
    // The first matching state wins, so a carrier that is itself in the carry state reports the
    // carry mode and the fixed turn rate.
    if (mRole->isCarryState()) return SendMove(Modes::MMODE_MOTION_CARRYMOVE, curr, target, speed, kTurnSpeed);
    if (mRole->mIsCarrier) return SendMove(Modes::MMODE_MOTION, curr, target, speed, rotateSpeed);
    if (mRole->mIsEmbrace()) return SendMove(Modes::MMODE_MOTION_EMBRACE, curr, target, speed, kTurnSpeed);
    if (mRole->isHandStand == 1) {
        const std::string followSpeed = GameData::GetGameData("HandstandFollowSpeed").value_or("");
        const std::optional<float> parsed = TryParseFloat(followSpeed);
        // Without the constant the follow still reports, at the step's own speed; said once, not every frame.
        static bool sReported = false;
        // The flag is touched only after a failed parse, so a good value does not use up the
        // single message.
        if (!parsed && !std::exchange(sReported, true)) {
            LogManager::LogError("HandstandFollowSpeed is no number: ", followSpeed);
        }
        return GameCommand::SendHandStandToServer(curr, target, parsed.value_or(speed));
    }
    // Any hand-stand state other than 0 and 1 sends nothing.
    if (mRole->isHandStand != 0) return;
    SendMove(Modes::MMODE_MOTION, curr, target, speed, kTurnSpeed);
}

// Normally reports the facing the turn is heading for. A carrier, a lifting unit or one with
// isLinkHideStatus reports its actual facing, which also becomes targetRotation, so it does not
// turn on after the stop.
float RoleControlManager::StopFacing() {
    RoleObject& role = *mRole;
    if (!role.mIsCarrier && !role.isLiftState && !role.isLinkHideStatus) return FacingRadians(role.targetRotation);
    const Quaternion rotation = role.Transform()->Rotation();
    role.targetRotation = rotation;
    return FacingRadians(rotation);
}

void RoleControlManager::SendStop2Server() {
    if (!mRole || !mRole->Transform()) return;
    // Comes before the flight test because it may reset targetRotation, which has to happen even
    // when no stop is sent.
    const float facing = StopFacing();
    if (mRole->MoveComponent && mRole->MoveComponent->mIsFly) return;
    GameCommand::RequstRoleCustomStop(mRole->Transform()->Position(), facing, kStopFlag);
}

void RoleControlManager::SendArrowCarryStop2Server() {
    if (mAtkStopSended || !mRole || !mRole->Transform()) return;
    GameCommand::RequstRoleCarryStop(mRole->Transform()->Position(), StopFacing());
    mAtkStopSended = true;
}

void RoleControlManager::SendRunAtkStop2Server() {
    if (mAtkStopSended || !mRole || !mRole->Transform()) return;
    // Reads targetRotation directly and leaves it unchanged, whatever the unit's state; a yaw of
    // 90 degrees goes out as about 1.571.
    GameCommand::RequstRoleRunAtkStop(mRole->Transform()->Position(), FacingRadians(mRole->targetRotation));
    mAtkStopSended = true;
}

void RoleControlManager::SendStopChuangong() { GameCommand::RequestStopChuangong(); }

}  // namespace kage
