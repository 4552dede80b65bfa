// How a unit moves and faces: the server motion being replayed, path following and gradual turns.
#pragma once

#include <string>

#include "base/math.h"
#include "common/client_const_define.h"
#include "common/game_define.h"

namespace kage {

struct UnitMotionState {
    // Where the local player last switched auto-fight on from the mini map.
    Vector3 LastAutoFightPos;
    // The fast-run look: MoveSpeed is exactly 7 and the unit is not flying.
    bool mIsFastRun = false;
    // Ranges of the model's parabola skills, from the game data of the model; mParabolaDistance chooses one.
    float mParabolaDistance1 = 0;
    float mParabolaDistance2 = 0;
    // The action played during a passive move.
    std::string MoveAni = "Run";
    // The last location received from the server, and its facing in radians; a hanging unit is put down there.
    Vector3 mClimbingPos;
    float mClimbingAngle = 0;
    // A skill's animation moves the unit; a unit in this state is not stopped by the server.
    bool IsAnimatorMoving = false;
    // The auto-fight state saved over a model change and given to the new auto-fight component.
    bool LastAutoFight = false;
    // The server motion being replayed.
    ClientConstDefine::MOTION_MODE CurrentMotionMode = ClientConstDefine::MMODE_STOP;
    // A stop is being played as a short move to the stop point.
    bool mIsStop2Motion = false;
    // The walk target of a story copy.
    Vector3 CopyMovePos;
    // 1 while it follows another in a handstand, 2 once that follow has stopped, else 0.
    int isHandStand = 0;
    // 15104 while a player follows in a handstand, else 0; for scripts.
    int justMovetype = 0;
    // For scripts.
    ClientConstDefine::CheckNpcType mCheckNpcType = ClientConstDefine::CheckNpcType::None;
    // The facing it turns towards.
    Quaternion targetRotation;
    GameDefine::MoveType mMoveType = GameDefine::MoveType::NONE;
    // The walkable step height, in metres.
    float CanMoveHeight = 0.7f;
    // For scripts.
    float RotateLerpValue = 0.3f;
    Vector3 tryMoveTarget;
    bool mIsDynamicCollision = false;
    // For scripts; the client itself does not read it.
    int mPlayerCheckStopMax = 12;
};

}  // namespace kage
