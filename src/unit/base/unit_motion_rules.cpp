/*
 * Sorts server motions by speed, mode and ground distance into outcomes for the caller to carry
 * out; nothing here moves a unit.
 */
#include "unit/base/unit_motion_rules.h"

#include <cmath>

namespace kage {

namespace {

bool AtRest(float speed) { return Math::Approximately(speed, 0.0f); }

}  // namespace

UnitMotionRules::RoleMotion UnitMotionRules::ForLocalPlayer(int mode, float speed, float groundDistance) {
    if (!AtRest(speed)) return RoleMotion::Dispatch;
    // With the limit at 1.5, a stop 2 m away snaps and one 1 m away is ignored.
    if (mode == ClientConstDefine::MMODE_STOP)
        return groundDistance >= kRoleSnapDistance ? RoleMotion::Snap : RoleMotion::Ignore;
    return mode == ClientConstDefine::MMODE_MOTION_COMPEL_STOP || mode == ClientConstDefine::MMODE_MOTION_ROTATION
               ? RoleMotion::Dispatch
               : RoleMotion::Ignore;
}

UnitMotionRules::StopReach UnitMotionRules::ForStop(float groundDistance, bool player) {
    if (groundDistance >= kStopSnapDistance) return StopReach::Snap;
    // At 0.5 m a player gets ShortMove and an NPC gets Near.
    return groundDistance >= (player ? kStopStandDistance : kStopMoveDistance) ? StopReach::ShortMove : StopReach::Near;
}

int UnitMotionRules::AttackMoveNumber(int mode) {
    if (mode < ClientConstDefine::MMODE_MOTION_ATKMOVE1 || mode > ClientConstDefine::MMODE_MOTION_ATKMOVE8) return 0;
    const int offset = mode - ClientConstDefine::MMODE_MOTION_ATKMOVE1;
    // The moves lie 256 apart: an offset of 512 is number 3, while 300 falls between two and gives
    // 0.
    return offset % 256 == 0 ? offset / 256 + 1 : 0;
}

}  // namespace kage
