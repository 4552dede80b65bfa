// Plays a unit's actions on its animator and answers which state the animator is in.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace kage {

class AnimatorComponent : public Component {
public:
    void ForcePlayAction(std::string actionName, bool replay = true, bool roledead = false, int layer = 0);
    void ForcePlaySocialAction(std::string actionName);
    void PlayerEmbraceWalk();

    PROPERTY bool isIdle() const;
    PROPERTY bool isFightIdle() const;
    PROPERTY bool isRun() const;
    PROPERTY bool isJump() const;
    PROPERTY bool isJumpEnd() const;
    PROPERTY bool isBorn() const;
    PROPERTY bool isInTransition() const;
    PROPERTY bool isAttack();
    PROPERTY bool isRunAttack() const;
    PROPERTY bool isSkillWind() const;
    PROPERTY bool isSkillWindTarget() const;
    PROPERTY bool isSkillWindTarget_Attack_Back() const;
    PROPERTY bool isBackSkill() const;
    PROPERTY bool isDash() const;
    PROPERTY bool isCS() const;
    PROPERTY bool isACT() const;
    PROPERTY bool isHurt() const;
    PROPERTY bool isSitDown() const;
    PROPERTY bool isGather() const;
    PROPERTY bool isSealIng() const;
    PROPERTY bool isLiftState() const;
    PROPERTY bool isLiftUp() const;
    PROPERTY bool isLiftWalk() const;
    PROPERTY bool isLiftIdle() const;
    PROPERTY bool isCarryIdle() const;
    PROPERTY bool isCarryWalk() const;
    PROPERTY bool isCarryUpAndDown() const;
    PROPERTY bool isEmbraceMoveAIdle() const;
    PROPERTY bool isEmbraceWalk() const;
};

}  // namespace kage
