// What the mover keeps of a jump or a fall. Speeds are metres a second, up positive; gravities m/s², down negative.
#pragma once

#include "base/math.h"
#include "common/client_const_define.h"

namespace kage {

struct JumpState {
    // Of the running jump or fall.
    float mGravity = -30;
    // Of a first jump and of falls; mGravity returns to it when a jump stops.
    float mGravityConf = -20;
    // Of a second jump.
    float mGravityConf2 = -20;
    float mJumpSpeed = 0;
    // Horizontal, in the air.
    float mFlySpeed = 0;
    // As reported to the server at take-off.
    float mToServerJumpSpeed = 0;
    float mToServerFlySpeed = 0;
    // Handed to the prediction, which does not use them.
    float mFlyAcc = 4.5f;
    float mAccTime = 1;
    float mFlyAccMinus = -20;
    // For scripts.
    float mStartDownSpeed = 0;
    ClientConstDefine::JUMP_STEP_MODE mIsJump = ClientConstDefine::STEP_0;
    // Falling.
    bool mIsDown = false;
    // For scripts.
    bool changeDir = false;
    Vector3 flyPos;
    // Another unit's jump carries it forward.
    bool changePos = false;
    // The highest height of the current jump.
    float mHighPoint = -1000;
    // The jump-down animation has started.
    bool mfallOff = false;
    // For scripts.
    float mfMoveSpeed = 0;
    // The seconds of the current frame's jump or fall (MoveComponent::MoveSeconds), renewed by each jump update.
    float time = 0;
    // In the air, jumping or falling.
    bool mIsFly = false;
};

}  // namespace kage
