// Moves a unit: paths, jumps and falls, and the server's motion.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class MoveComponent : public Component {
public:
    // In the air in a jump.
    bool mIsFly = false;
    // Metres a second.
    float mSpeed = 0;
    // The speed of the last motion handed to it.
    float mLastSpeed = 0;

    // A straight move to `target` at `speed` m/s; bPlayMove goes to the move listener, bChangeOrient turns the unit.
    void Move(Vector3 target, float speed, bool bPlayMove, bool bChangeOrient);
    // Forgets the move and the path; `invoke` tells the move listener that moving ended.
    void ClearPath(bool invoke);
    void SetStepOffset(float offset);
    void ChangeMoveSpeed(float speed) { mSpeed = speed; }
    // Hands the motion to the unit's OnMoving.
    void PustMotion(int mode, float orient, Vector3 dest, float speed, float jumpSpeed);
    void StopJump();
    void OtherJump(Vector3 destV, float hSpeed, float vSpeed);
    void SetOtherJumpTo(Vector3 target);
    void SetFindPathMove(Vector3 pTarget, float speed, bool sysInvoke, bool stopLast, bool includeFindPath);
    void StopAutoMove(bool stop, bool callPathEnd);
    void StopAutoMoveAndClearData(bool stop, bool callPathEnd);
    void StopAutoMoveDead();
};

}  // namespace kage
