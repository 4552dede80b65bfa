// The rules by which a unit takes up the server's motions, limits and move types, over plain values.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/client_const_define.h"
#include "common/game_define.h"

namespace kage {

struct NO_SCRIPT UnitMotionRules {
    // Of a mode of 256 or more only the kind of motion counts; smaller modes stand as they are.
    static int NormalizeMode(int mode) { return mode >= 256 ? mode & ~0xff : mode; }

    // What the local player, which moves by input, makes of a server motion.
    enum class RoleMotion { Ignore, Snap, Dispatch };
    // A stop at rest that lies at least this far away on the ground snaps the player there, in metres.
    static constexpr float kRoleSnapDistance = 1.5f;
    static RoleMotion ForLocalPlayer(int mode, float speed, float groundDistance);

    // What another player (`player`) or an NPC makes of a stop at a ground distance, in metres. Another player who can
    // walk walks out a stop nearer than `kStopMoveDistance` too, down to `kStopStandDistance`: his mirror's last move
    // arrives up to the mover's arrival radius short of the point reported, and the player's last steps before he
    // stopped may not have been reported at all (he reports on every "SendPosFrame"th frame only), so that a mirror
    // left to finish its move would stand off him for good.
    enum class StopReach { Snap, ShortMove, Near };
    static constexpr float kStopSnapDistance = 4.0f;
    static constexpr float kStopMoveDistance = 1.0f;
    static constexpr float kStopStandDistance = 0.05f;
    static StopReach ForStop(float groundDistance, bool player);
    // A stop is played as a short move only below this speed, in metres a second.
    static constexpr float kShortMoveSpeedLimit = 5.0f;
    // Another player ignores a motion to a point closer than this, in metres (full distance).
    static constexpr float kPlayerMotionMinDistance = 0.08f;

    // The attack move number 1 to 8 of a mode, or 0.
    static int AttackMoveNumber(int mode);

    // A server limit is a base and an addition, summed before the test, so that a negative addition cancels the base.
    static bool Limited(int64_t base, int64_t add) { return base + add > 0; }
    static bool NoRunSpeed(float base, float add) { return base + add == 0.0f; }
    // A "MoveSpeed" that a unit may take up; any other keeps the last one, and the local player's never reaches a
    // report to the server.
    static bool IsUsableSpeed(float speed) { return std::isfinite(speed) && speed >= 0; }

    static bool IsClimbing(int serverMoveType) {
        return serverMoveType == ClientConstDefine::MMODE_MOTION_CLIMBING_TREE;
    }
    static bool IsClimbOff(int serverMoveType) {
        return serverMoveType == ClientConstDefine::MMODE_MOTION_CLIMBINGOff_TREE;
    }
    // Neither climbing, nor in a jump or a flight.
    static bool IsClimbingOff(int serverMoveType, GameDefine::MoveType moveType) {
        return !IsClimbing(serverMoveType) && moveType != GameDefine::MoveType::JUMP &&
               moveType != GameDefine::MoveType::FLY;
    }

    // The local height of a head or look-at point while the unit hangs head down, or after it stops.
    static float HangPointHeight(float height, bool hanging) {
        return (hanging && height > 0) || (!hanging && height < 0) ? -height : height;
    }
    // The same for the plate's point under a model that the hang turns over, from its standing height: it stands just
    // over the feet at the branch, and comes back to its standing height.
    static float TurnedHangPointHeight(float standing, bool hanging) {
        return hanging ? -std::min(standing, kHangingPlateOverFeet) : standing;
    }
    // Metres that the plate's point stands over the feet of a unit hanging head down. The hang lowers the plate onto
    // its point (HUD::SetHangState), which leaves the bars clear of the feet from this height.
    static constexpr float kHangingPlateOverFeet = 0.6f;
};

}  // namespace kage
