// Plays a unit's named actions on its model's animator.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace kage {

class AnimatorComponent : public Component {
public:
    // Restarts the state with `replay` when it is current already.
    void ForcePlayAction(std::string actionName, bool replay = true, bool roledead = false, int layer = 0);
    void ToHandstand();
    PROPERTY bool isRunStop() const;
    PROPERTY bool isPatrol() const;
    PROPERTY bool isBorn() const;
    PROPERTY bool isAttack();
    PROPERTY bool isSkill() const;
    PROPERTY bool isRoll() const;
    PROPERTY bool isDash() const;
    PROPERTY bool isIdle() const;
    PROPERTY bool isFightIdle() const;
    PROPERTY bool isRun() const;
    PROPERTY bool isRunOrFightRun() const;
    PROPERTY bool isJumpEnd() const;
    PROPERTY bool isRunAttack() const;
    PROPERTY bool isSkillWind() const;
    PROPERTY bool isSkillWindTarget() const;
    PROPERTY bool isBackSkill() const;
    PROPERTY bool isCS() const;
    PROPERTY bool isLiftState() const;
    PROPERTY bool isLiftWalk() const;
    PROPERTY bool isLiftIdle() const;
    PROPERTY bool isCarryIdle() const;
    PROPERTY bool isCarryWalk() const;
    PROPERTY bool isEmbraceStatus() const;
    PROPERTY bool isEmbraceIdle() const;
    PROPERTY bool isEmbraceWalk() const;
    PROPERTY bool isHandstand() const;
    PROPERTY bool isHandstandWalk() const;

    void CarryWalk();
    void PlayLiftWalk();
    void HandstandWalk();
    void PlayerHandstandWalk();
    void PlayerHandstandIdle();
    void PlayerEmbraceWalk();
    void RunAtk2Idle();
    void PlayerPlayRun();
    void PlayRun();
    void PlayerPlayIdle();
    void MoveStateIdle();
    void PlayQteWalk(bool focus);
    void PlayQteLeftWalk(bool focus);
    void PlayQteRightWalk(bool focus);
};

}  // namespace kage
