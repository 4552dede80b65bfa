// Moves a unit: paths, jumps and falls, and the server's motion.
#pragma once

#include "base/delegate.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class CharacterController;
class IUnitObject;

class MoveComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    // Metres a second.
    float mSpeed = 1;
    // Raised by each straight move, and with false when the move is cleared; the unit base points it at MoveState.
    Event<void(bool bPlayMove)> moveListener;
    // None until the mover is initialised.
    Ref<kage::CharacterController> CharacterCtrl;

    void Initialize();
    void UpdateMove();
    void Clear();
    // In the air in a jump.
    bool mIsFly = false;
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
