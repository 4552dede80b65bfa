// Plays a unit's named actions on its model's animator.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace kage {

class AnimatorComponent : public Component {
public:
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
    PROPERTY bool isJump() const;
    PROPERTY bool isBorn() const;
    PROPERTY bool isInTransition() const;
    PROPERTY bool isSkillWindTarget_Attack_Back() const;
    PROPERTY bool isDash() const;
    PROPERTY bool isACT() const;
    PROPERTY bool isHurt() const;
    PROPERTY bool isSitDown() const;
    PROPERTY bool isGather() const;
    PROPERTY bool isSealIng() const;
    PROPERTY bool isLiftUp() const;
    PROPERTY bool isCarryUpAndDown() const;
    PROPERTY bool isEmbraceMoveAIdle() const;
    PROPERTY bool isAttack();

    void ForcePlayAction(std::string actionName, bool replay = true, bool roledead = false, int layer = 0);
    void ForcePlaySocialAction(std::string actionName);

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
