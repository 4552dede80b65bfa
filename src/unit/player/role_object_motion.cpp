// The local player's movement animation as moving starts and stops.
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "unit/anim/animator_component.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// QTE walking, and its directions.
constexpr int kQteWalking = 4;
constexpr int kQteLeft = -1;
constexpr int kQteForward = 0;
constexpr int kQteRight = 1;

}  // namespace

// Plays the idle or stopping animation when move is false, and otherwise picks the walk or run
// that fits the current state. An embrace, death or a missing animator leaves the animation
// untouched.
void RoleObject::MoveState(bool move) {
    if (mIsBeEmbrace() || mEmbraceIng || IsDead() || !AnimatorComponent) return;
    const Ref<kage::AnimatorComponent> animator = AnimatorComponent;
    const bool following = DataObject && DataObject->QueryPropInt64("TeamFollowRGUID") != 0;
    // The wind states of a skill take the stopping branch even while move is true.
    if (!move || animator->isSkillWind() || animator->isSkillWindTarget()) {
        // With mIsArrow set and ChangeResource unset, the handstand test is skipped. Idle then
        // follows a run or a carry, lift or embrace walk; from other states the call returns,
        // after ending a running attack if there is one.
        if (!mIsArrow || ChangeResource) {
            if (isHandStand != 0) {
                GameCommand::SendHandStandStopToServer(Position());
                animator->PlayerHandstandIdle();
                return;
            }
        } else if (!animator->isRun() && !animator->isCarryWalk() && !animator->isLiftWalk() &&
                   !animator->isEmbraceWalk()) {
            if (animator->isRunAttack()) animator->RunAtk2Idle();
            return;
        }
        if (following) {
            animator->PlayerPlayIdle();
        } else {
            animator->MoveStateIdle();
        }
        return;
    }
    // Moving may begin from these states alone. The run is among them, so repeated calls while
    // running still pass.
    const bool canStart = animator->isIdle() || animator->isFightIdle() || animator->isRun() || animator->isCS() ||
                          animator->isBackSkill() || animator->isCarryIdle() || animator->isJumpEnd() ||
                          animator->isLiftIdle() || mIsCarrier || animator->isEmbraceIdle() ||
                          animator->isHandstand() || animator->isHandstandWalk();
    if (!canStart) return;
    // The first match wins, so lifting goes before carrying, embracing, a handstand and the QTE
    // walk.
    if (animator->isLiftState()) {
        animator->PlayLiftWalk();
    } else if (isMoveBox && (animator->isCarryIdle() || animator->isCarryWalk())) {
        animator->CarryWalk();
    } else if (mIsEmbrace() && animator->isEmbraceStatus()) {
        animator->PlayerEmbraceWalk();
    } else if (isHandStand != 0) {
        isHandStand = 1;
        animator->PlayerHandstandWalk();
    } else if (mQteType != kQteWalking) {
        if (following) {
            animator->PlayerPlayRun();
        } else {
            animator->PlayRun();
        }
    } else if (mQteRunState == kQteForward) {
        // The state test keeps repeated calls from starting the same walk again.
        if (!animator->IsCurrentState("QTEWalk")) animator->PlayQteWalk(false);
    } else if (mQteRunState == kQteLeft) {
        if (!animator->IsCurrentState("QTELeftWalk")) animator->PlayQteLeftWalk(false);
    } else if (mQteRunState == kQteRight) {
        if (!animator->IsCurrentState("QTERightWalk")) animator->PlayQteRightWalk(false);
    }
}

}  // namespace kage
