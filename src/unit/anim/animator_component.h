// Plays a unit's named actions on its model's animator, and answers which action it shows.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace kage {

class AnimatorComponent : public Component {
public:
    PROPERTY bool isIdle() const;
    PROPERTY bool isFightIdle() const;
    PROPERTY bool isRun() const;
    PROPERTY bool isRunStop() const;
    PROPERTY bool isJump() const;
    PROPERTY bool isJumpEnd() const;
    PROPERTY bool isInTransition() const;
    PROPERTY bool isBackSkill() const;
    PROPERTY bool isLiftWalk() const;
    PROPERTY bool isCarryWalk() const;
    PROPERTY bool isEmbraceWalk() const;
    PROPERTY bool isHandstand() const;
    PROPERTY bool isHandstandWalk() const;

    void ForcePlayAction(std::string actionName, bool replay = true, bool roledead = false, int layer = 0);
    void PlayJump();
    void PlayJumpLocal();
    void PlayTwoJump();
    void PlayJumpEnd();
    void PlayJumpDown(bool force);
    void PlayerHandstandWalk();
    void PlayRun();
    void MoveStateIdle();
};

}  // namespace kage
