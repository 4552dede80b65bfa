// What the mover keeps of the straight move that it walks.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"
#include "unit/move/motion_data.h"

namespace kage {

class CharacterController;

struct WalkState {
    // Metres a second; the unit base sets it from the server's "MoveSpeed".
    float mSpeed = 1;
    // The speed another player last moved with, kept by the unit base's motion handler.
    float mLastSpeed = 4.5f;
    // Where the move began; its y follows the unit while the move runs.
    Vector3 start;
    // Where it ends; the unit's own position once a move is cleared.
    Vector3 target;
    // The displacement of the last step.
    Vector3 step;
    // The level unit direction of the section being walked.
    Vector3 normalStep;
    // The move's horizontal length, metres.
    float distance = 0;
    // True from the start of a move until the mover's next frame: a run that has had no frame to walk yet is not one
    // that goes nowhere, whatever the watchdog (IUnitObject::VertifyMove) sees on that frame.
    bool freshMove = false;
    // Whether the local player's body held this unit's last step (KeptOffLocalPlayer) to a tenth of its stride or
    // less: a mirror that the server ran to a place that he has walked into since stands at his room, going nowhere,
    // until he moves or the server tells it anew. A new move clears it.
    bool mHeldByLocalPlayer = false;
    // The index in mMovePosList of the section point being approached.
    int mCurMovePosIndex = 1;
    float moveDistance = 0;
    float pieceDistance = 1;
    // How far short of its target a path of two corners ends.
    float stopDistance = 0.5f;
    // A path request whose target is this near is finished at once.
    float ReachDistance = 1;
    // The section points of the move, about 1 m apart, their heights on the ground.
    List<Vector3> mMovePosList;
    // Nothing adds to it; PopMotion reads it.
    List<MotionData> mMotionList;
    // The vertical speed, m/s, of every walking step through the controller.
    float gravity = -30;
    // The unit's capsule, or none.
    Ref<kage::CharacterController> CharacterCtrl;
    // The CollisionFlags of the controller's last move.
    int mCFlag = 0;
    bool initController = false;
    // The length of normalStep: 1, or 0 for a move of no length.
    float normalDistance = 0;
    Vector3 nextPos;
    Vector3 nextPoint;
};

}  // namespace kage
